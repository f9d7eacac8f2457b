/*
 * Plays the reception as a chain of delayed calls and character events. At creation the shared
 * state in MainGameController picks the story: a finished client who is not on a first play
 * departs, and otherwise someone new arrives. Either way the character's events lead to
 * HostAnswers, which lets the host talk and then runs the step that belongs to that story. An
 * arrival ends at the choice of tool looks, a departure in one of two streets.
 */
#include "game/journey/reception.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "framework/audio/audio_controller_base.h"
#include "game/common/audio_player.h"
#include "game/common/main_game_controller.h"
#include "game/common/quendel_helpers.h"

namespace game {
namespace {

constexpr float kBeforeComingIn = 1, kBeforeGreeting = 0.45f;
constexpr float kBeforeAnswering = 1, kAnswerSeconds = 0.65f;
/// Given to a delayed change of level, which adds its breath to it.
constexpr float kBeforeLeaving = 0.1f, kChangeLevelBreath = 0.7f;
constexpr std::string_view kMurmur = "bormot", kTune = "Loop 6 song";

enum StreetScene { kFirstStreet = 0, kSecondStreet = 1, kStreetCount = 2 };

} // namespace

void OutSalonSceneController::Describe(Fields& fields) {
    fields("animatorLumpo", animatorLumpo)("randomCharacter", randomCharacter)("startSounds", startSounds);
}

void OutSalonSceneController::WhenCreated() {
    MainGameController& state = *MainGameController::Instance();
    // Without a finished client there is nobody to see out: whoever is chosen comes in instead.
    if (!state.firstPlay && state.finishedClient) return StartDeparture();
    // Also covers the case where firstPlay was false but no client was carried, so the state
    // agrees with the arrival that follows.
    state.firstPlay = true;
    StartArrival();
}

void OutSalonSceneController::WhenEnabled() {
    AHaracterController::comeUpToTable() += {this, &OutSalonSceneController::ArrivalAnswer};
    AHaracterController::stopTalk() += {this, &OutSalonSceneController::DepartureAnswer};
    AHaracterController::backingOut() += {this, &OutSalonSceneController::LeaveForTheStreet};
}

// The events are static and outlive this scene, so every handler added in WhenEnabled has to be
// removed here.
void OutSalonSceneController::WhenDisabled() {
    AHaracterController::comeUpToTable() -= {this, &OutSalonSceneController::ArrivalAnswer};
    AHaracterController::stopTalk() -= {this, &OutSalonSceneController::DepartureAnswer};
    AHaracterController::backingOut() -= {this, &OutSalonSceneController::LeaveForTheStreet};
}

void OutSalonSceneController::WhenStarted() {
    AudioPlayer::Instance()->Stop();
    // Releases the audio left from before but spares the music, which the next line then sets to
    // this scene's tune.
    MOX::AudioControllerBase::Release(/*leave_music=*/true);
    MOX::AudioControllerBase::PlayMusic(kTune, /*volume=*/1, /*loop=*/true);
}

// The story at creation

void OutSalonSceneController::StartDeparture() { randomCharacter->InstantiateFinishedClientInSalon(); }

void OutSalonSceneController::StartArrival() {
    // Only the reference is cleared here; the object itself is not destroyed.
    MainGameController::Instance()->finishedClient = nullptr;
    // The client is chosen after 1 second and the greeting follows 0.45 seconds later, at 1.45
    // seconds.
    DelayedCall(this, kBeforeComingIn, &OutSalonSceneController::ComeIn);
}

void OutSalonSceneController::ComeIn() {
    randomCharacter->RandChoise();
    DelayedCall(this, kBeforeGreeting, &OutSalonSceneController::Greet);
}

void OutSalonSceneController::Greet() {
    // An empty list from the scene data means a silent arrival, and keeps the index below from
    // being drawn out of nothing.
    if (startSounds.empty()) return;
    const auto line = std::size_t(Random::Range(0, int(startSounds.size())));
    AudioPlayer::Instance()->Play(startSounds[line]);
}

// The host's answers

void OutSalonSceneController::HostAnswers(Action afterwards) {
    // Built first because the talking step below schedules it. The host starts talking after 1
    // second, and `afterwards` runs at 1.65 seconds. It is captured by value, since this function
    // has returned long before then.
    const Action fallQuiet{this, [this, afterwards] {
                               AudioPlayer::Instance()->Stop(kMurmur);
                               animatorLumpo->SetTrigger("Idel");
                               afterwards();
                           }};
    DelayedCall(this, kBeforeAnswering, {this, [this, fallQuiet] {
                                             animatorLumpo->SetTrigger("Talk");
                                             // The murmur loops, so it sounds until fallQuiet
                                             // stops it by name.
                                             AudioPlayer::Instance()->Play(kMurmur, 0, /*loop=*/true);
                                             DelayedCall(this, kAnswerSeconds, fallQuiet);
                                         }});
}

void OutSalonSceneController::ArrivalAnswer() { HostAnswers({this, &OutSalonSceneController::GoToTheToolLooks}); }

// Owned by the scene rather than left to run on: a child who leaves meanwhile is not sent on from the next scene.
void OutSalonSceneController::GoToTheToolLooks() {
    // The wait is 0.1 + 0.7 = 0.8 seconds, and the loading check is made when it is over, not when
    // it starts.
    DelayedCall(this, kBeforeLeaving + kChangeLevelBreath, [] {
        if (!SceneLoader::IsLoadingLevel()) QuendelHelpers::ChangeLevel(Scenes::InSalonInstrumentSkins);
    });
}

void OutSalonSceneController::DepartureAnswer() { HostAnswers({this, &OutSalonSceneController::SeeTheClientOut}); }

void OutSalonSceneController::SeeTheClientOut() {
    // From here the character walks by itself, and its backingOut event brings the story to
    // LeaveForTheStreet.
    if (randomCharacter->person) randomCharacter->person->RotateAndGoOutFromSalon();
}

void OutSalonSceneController::LeaveForTheStreet() {
    // The child has already left for somewhere else.
    if (SceneLoader::IsLoadingLevel()) return;
    MainGameController& state = *MainGameController::Instance();
    // Draws again until the street differs from the last one. With two streets, a stored 0 always
    // gives 1 and a stored 1 gives 0, so visits alternate.
    int street = state.lastIndexOutScene;
    while (street == state.lastIndexOutScene) street = Random::Range(kFirstStreet, kStreetCount);
    state.lastIndexOutScene = street;
    QuendelHelpers::ChangeLevel(street == kFirstStreet ? Scenes::OutInStreet : Scenes::OutInStreet2);
}

} // namespace game
