/*
 * Fills the room with waiting clients or walks a finished one past the host, then lets the host
 * talk and switches the scene. The stored "ClientStatus" text picks the way at the start and is
 * read again at the end to pick the next scene. A tap on a seated client's button hands that
 * client to the controller, which locks the choice and moves the client through a chain of tween
 * callbacks. Both ways meet in `HostTalks`. `client` and `_animatorSkelet` are shared by all these
 * steps, and each seating overwrites them.
 */
#include "game/journey/client_choice.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/storage/settings_store.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/hints/finger_manager.h"
#include "game/common/audio_controller.h"
#include "game/common/audio_player.h"
#include "game/common/main_game_controller.h"
#include "game/salon/button_bar.h"

namespace game {

using MOX::AudioController;
using MOX::StreamGroup;

namespace {

constexpr std::string_view kClientStatus = "ClientStatus", kOutSalon = "OutSalon", kInSalon = "InSalon";
constexpr std::string_view kSong = "Loop 6 song";
/// The camera closes in on the table.
constexpr float kCloseUpSize = 4, kCameraSeconds = 2, kCameraShiftX = -3;
constexpr float kFingerDelaySeconds = 2;
constexpr Vec3 kFingerAboveClient{0, 2, 0};
/// While the chosen client walks, it is drawn before everybody still seated.
constexpr int kWalkerOrder = 5;
constexpr float kHostPauseSeconds = 1, kBeforeSwitchSeconds = 0.5f;
/// Of the finished client's walk, for each unit of the way.
constexpr float kWalkPastSecondsPerUnit = 0.5f;

/// The front row of seats, whose clients are drawn over the others.
bool IsFrontSeat(std::string_view name) {
    // The whole name must be a number: "3" is a front seat, while "3a", "seat 3" and an empty name
    // are not.
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() && number >= 2 && number <= 4;
}

/// Plays the clip on a skeleton that may be missing from the scene.
void Play(const Ref<Skeleton>& skeleton, std::string_view clip, bool loop) {
    if (skeleton) skeleton->Play(clip, loop);
}

} // namespace

void ChooseClientsController::Describe(Fields& fields) {
    fields("_hippoAnimatorSkelet", _hippoAnimatorSkelet)("clients", clients)("spawnPositions", spawnPositions);
    fields("position", position)("_buttons", _buttons)("_reward", _reward);
    fields("_instrumentsSriteList", _instrumentsSriteList)("startPos", startPos)("endPos", endPos);
    fields("_firstPerson", _firstPerson)("_camera", _camera)("_pauseGObj", _pauseGObj)("_coinsGObj", _coinsGObj);
    fields("_coinsCollider", _coinsCollider)("_animatorSkelet", _animatorSkelet)("startSounds", startSounds);
    fields("client", client)("_outSalonScale", _outSalonScale)("_duration", _duration);
}

// Publishes itself for the buttons, which look it up when their own `_controller` field is empty.
void ChooseClientsController::WhenCreated() {
    _controller = this;
    if (MOX::AudioControllerBase::IsSoundPlaying(kSong)) MOX::AudioControllerBase::StopSound(kSong);
}

// The song starts from its beginning on every entry, even from a scene that played it.
void ChooseClientsController::WhenStarted() {
    MOX::AudioControllerBase::PlayMusic(kSong, 1, /*loop=*/true);
    // Any other stored text, a missing one included, seats the clients.
    if (SettingsStore::GetText(kClientStatus) != kOutSalon) return SeatClients();
    const Ref<MainGameController> state = MainGameController::Instance();
    if (state && state->finishedClient) return WalkPast();
    // The salon was left before any client was finished: there is nobody to walk past, so the room fills as usual.
    SettingsStore::SetText(kClientStatus, kInSalon);
    SeatClients();
}

// Arrival

void ChooseClientsController::SeatClients() {
    // Stops when either list runs out: with five seats and three clients, the first three seats
    // are filled. The number passed on comes from the place in the list, not from the seat's name.
    for (std::size_t i = 0; i < spawnPositions.size() && !clients.empty(); ++i) Seat(spawnPositions[i], int(i) + 1);
    if (SettingsStore::GetInt(kGameFinishedKey) == 0) ShowFinger();
}

void ChooseClientsController::Seat(const Ref<SceneObject>& seat, int number) {
    // The upper bound is exclusive, so the draw stays inside the list. The client is copied out
    // before the erase, which invalidates the iterator, and nobody is seated twice.
    const auto drawn = clients.begin() + Random::Range(0, int(clients.size()));
    client = *drawn;
    clients.erase(drawn);
    // The first client seated becomes the finger's target, unless the scene has already named one.
    if (!_firstPerson) _firstPerson = client->Self();
    const Ref<SceneObject> seated = client->Self();
    seated->SetPosition(seat->Position());
    seated->SetRotation(seat->Rotation());
    // Activated first, so that it has found its own parts.
    seated->SetActive(true);
    if (const Ref<SortingGroup> group = client->GetSortingGroup()) group->order = IsFrontSeat(seat->Name()) ? 1 : 0;
    _animatorSkelet = client->GetSkeleton();
    // Kept in `_buttons` so that a choice can hide them all. Switching the button on also makes it
    // draw its tool picture.
    if (const Ref<ChooseClientButton> button = client->GetChooseButton()) {
        _buttons.push_back(button->Self());
        button->Self()->SetActive(true);
    }
    Play(_animatorSkelet, fmt::format("Sit_{}", number), /*loop=*/true);
}

void ChooseClientsController::ShowFinger() {
    using namespace MOX_Tutorials;
    MOX_Tutorials::FingerManager::Init();
    // Built now, at the client's present position, but played only after the delay.
    _fingerTutorial = FingerTutorial(Tap(_firstPerson->Position() + kFingerAboveClient).SetLoops(kEndlessLoops));
    MOX::DelayedCallHandler::DelayedCall({this,
                                          [this] {
                                              // A choice made during the delay clears
                                              // `_firstPerson`, and then the finger does not
                                              // appear.
                                              if (_firstPerson && _fingerTutorial) _fingerTutorial.Play();
                                          }},
                                         kFingerDelaySeconds);
}

Ref<Sprite> ChooseClientsController::GetRandomInstrumentSprite() {
    if (_instrumentsSriteList.empty()) return nullptr;
    const auto drawn = _instrumentsSriteList.begin() + Random::Range(0, int(_instrumentsSriteList.size()));
    const Ref<Sprite> sprite = *drawn;
    _instrumentsSriteList.erase(drawn);
    return sprite;
}

void ChooseClientsController::ClientMoveToTable(const Ref<PersonComponentController>& chosen) {
    // `_chosen` is not reset, so one controller accepts one choice; a missing client does not use
    // it up.
    if (_chosen || !chosen) return;
    _chosen = true;
    for (const Ref<SceneObject>& button : _buttons)
        if (button) button->SetActive(false);
    // Comes before `Greet` and `MoveCamera` book their delayed calls, so it cannot cut those off.
    StopAllRoutines();
    Greet();
    if (_pauseGObj) _pauseGObj->SetActive(false);
    if (_coinsGObj) _coinsGObj->SetActive(false);
    if (_fingerTutorial) _fingerTutorial.Stop();
    _firstPerson = nullptr;

    // The steps below read this member, which until now held the last client seated.
    client = chosen;
    SettingsStore::SetText("CurrentClient", client->Name());
    if (const Ref<SortingGroup> group = client->GetSortingGroup()) group->order = kWalkerOrder;
    _animatorSkelet = client->GetSkeleton();
    Play(_animatorSkelet, "JumpToGround", /*loop=*/false);
    if (_animatorSkelet) _animatorSkelet->Queue("Walk", /*loop=*/true);
    MoveCamera();
    MainGameController::Instance()->currentClient = client->GetAController()->personType;
    WalkToTable();
}

void ChooseClientsController::Greet() {
    Play(_hippoAnimatorSkelet, "talk", /*loop=*/true);
    // The player returns the length of the line, which decides when the host goes back to idling.
    const float length = AudioPlayer::Instance()->Play(startSounds.at(Random::Range(0, int(startSounds.size()))));
    DelayedCall(this, length, {this, [this] { Play(_hippoAnimatorSkelet, "Idle1", /*loop=*/true); }}).SetRealTime();
}

void ChooseClientsController::MoveCamera() {
    if (!_camera) return;
    // The zoom starts at once and the shift after `_duration`. With the default of 1, the zoom
    // runs from second 0 to 2 and the shift from 1 to 3. The shift's goal is worked out only when
    // it begins.
    ZoomTo(_camera, kCloseUpSize, kCameraSeconds);
    DelayedCall(
        this, _duration,
        {this, [this] { MoveXTo(_camera->Self(), _camera->Self()->Position().x + kCameraShiftX, kCameraSeconds); }})
        .SetRealTime();
}

void ChooseClientsController::WalkToTable() {
    const Ref<SceneObject> walker = client->Self();
    // First straight down: the client keeps its own x and takes the y of `position[0]`. From there
    // it goes to `position[1]`, so the list needs two entries. With the default `_duration` the
    // legs last 1 and 1.5 seconds.
    const Vec3 foot{walker->Position().x, position.at(0)->Position().y, 0};
    MoveTo(walker, foot, _duration)
        .SetEase(Ease::Linear)
        .OnComplete({this, [this] {
                         MoveTo(client->Self(), position.at(1)->Position(), _duration + 0.5f)
                             .SetEase(Ease::Linear)
                             .OnComplete({this, &ChooseClientsController::ArriveAtTable});
                     }});
}

void ChooseClientsController::ArriveAtTable() {
    // Draws one of Idle1 to Idle3, as the upper bound is exclusive.
    Play(_animatorSkelet, fmt::format("Idle{}", Random::Range(1, 4)), /*loop=*/false);
    HostTalks();
}

// The end of both ways: the host has a word, and the game moves on.

void ChooseClientsController::HostTalks() {
    // He waits a second, talks for a second, and the switch follows half a second later: 2.5
    // seconds after the arrival.
    DelayedCall(this, kHostPauseSeconds, {this, [this] {
                                              Play(_hippoAnimatorSkelet, "talk", /*loop=*/true);
                                              // This sound loops, so it lasts until
                                              // `HostStopsTalking` stops it by name.
                                              AudioPlayer::Instance()->Play("bormot", 0, /*loop=*/true);
                                              DelayedCall(this, kHostPauseSeconds,
                                                          &ChooseClientsController::HostStopsTalking);
                                          }});
}

// The street is drawn by chance; the reception keeps its own turns between the two.
void ChooseClientsController::HostStopsTalking() {
    AudioPlayer::Instance()->Stop("bormot");
    Play(_hippoAnimatorSkelet, "Idle1", /*loop=*/true);
    Scenes next = Scenes::InSalonInstrumentSkins;
    // When nobody was finished, `WhenStarted` has already rewritten the status, so a client chosen
    // then goes on to the reception and not to the street. The draw gives 0 or 1, an even chance
    // for each street.
    if (SettingsStore::GetText(kClientStatus) == kOutSalon)
        next = Random::Range(0, 2) == 0 ? Scenes::OutInStreet : Scenes::OutInStreet2;
    // `next` is captured by value, because this function has returned by the time the call runs.
    DelayedCall(this, kBeforeSwitchSeconds, {this, [next] { QuendelHelpers::ChangeLevel(next); }}).SetRealTime();
}

// Walking past

void ChooseClientsController::WalkPast() {
    if (_coinsCollider) _coinsCollider->SetEnabled(false);
    if (_pauseGObj) _pauseGObj->SetActive(false);
    // Not checked here, since `WhenStarted` comes this way only with a finished client at hand.
    client = MainGameController::Instance()->finishedClient;
    const Ref<SceneObject> walker = client->Self();
    walker->SetActive(true);
    walker->SetLocalScale(_outSalonScale);
    walker->SetPosition(startPos->Position());
    walker->SetRotation(startPos->Rotation());
    _animatorSkelet = client->GetSkeleton();
    Play(_animatorSkelet, "Walk", /*loop=*/true);
    // Measured without depth, so a difference in z does not slow the walk. Ten units take five
    // seconds, and the pace is the same for any distance.
    const float distance = glm::distance(Vec2(startPos->Position()), Vec2(endPos->Position()));
    MoveTo(walker, endPos->Position(), distance * kWalkPastSecondsPerUnit)
        .SetEase(Ease::Linear)
        .OnComplete({this, &ChooseClientsController::ArrivePast});
}

void ChooseClientsController::ArrivePast() {
    Play(_animatorSkelet, "Idle3", /*loop=*/true);
    if (_reward) _reward->SetActive(true);
    HostTalks();
}

// The tap target

void ChooseClientButton::Describe(Fields& fields) {
    fields("_client", _client)("_instrumentSprite", _instrumentSprite)("_controller", _controller);
    fields.Method("ChooseClient", &ChooseClientButton::ChooseClient);
}

// References set in the scene win; only empty ones are looked up.
void ChooseClientButton::WhenCreated() {
    if (!_client) _client = Self()->GetComponentInParents<PersonComponentController>();
    if (!_controller) _controller = ChooseClientsController::GetController();
}

void ChooseClientButton::WhenEnabled() {
    if (!_controller || !_instrumentSprite) return;
    // Each enabling takes another picture off the controller's list. Once the list is empty, the
    // renderer keeps the picture it has.
    if (const Ref<Sprite> picture = _controller->GetRandomInstrumentSprite()) _instrumentSprite->sprite = picture;
}

void ChooseClientButton::WhenPointerDown(const PointerEvent&) { ChooseClient(); }

void ChooseClientButton::ChooseClient() {
    // Checked before the click sound, so a tap that is ignored here stays silent.
    if (Clock::Scale() == 0 || !_controller) return;
    AudioController::PlaySound("Button - Click", StreamGroup::FX, 1, false);
    _controller->ClientMoveToTable(_client);
}

} // namespace game
