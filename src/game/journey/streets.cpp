/*
 * Stages the two street scenes in which a finished client is seen off, after which the game goes
 * to ChooseAClient. In the evening street the doors open, the client walks out, and a car drives
 * up and away; in the square a partner from the crowd greets the client, who answers before both
 * go off. Delayed calls set the pace, and the static events of AHaracterController report when a
 * character has arrived. Both scenes read the client from MainGameController and end by dropping
 * it. Each also has a timed path for when no client is carried, so the scene still comes to its
 * end.
 */
#include "game/journey/streets.h"

#include <fmt/format.h>

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/storage/settings_store.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/core/collections.h"
#include "game/common/audio_player.h"
#include "game/common/main_game_controller.h"
#include "game/common/rate_me_offer.h"

namespace game {
namespace {

using MOX::AudioControllerBase;
using enum KindOfGreeting;

constexpr std::string_view kTune = "Loop 7 song", kWaitingCrowd = "tolpa vozle dvery", kCheering = "audience";
constexpr float kTuneVolume = 0.3f;
/// Out of every camera's sight, until the client is placed.
constexpr Vec3 kOffStage{15, 15, 0};

// The evening street
constexpr float kWideSize = 6, kZoomSeconds = 3;
// With a client the doors open at 2 seconds, the client appears at 4, and the car sets off at 6
// and stops at 9. Without one, ComeUpToCar is called at 4 + 5 = 9 seconds instead, and the level
// finishes at 13.
constexpr float kBeforeDoors = 2, kBeforeClient = 2, kBeforeCar = 2;
constexpr float kFlashPeriod = 0.2f;
constexpr int kFlashLooks = 3;
constexpr float kDriveSeconds = 3;
constexpr float kBeforeDrivingOff = 2, kBeforeLeaving = 2;
/// How long the finished client would wave and walk to the car; the scene waits as long without one.
constexpr float kWithoutClient = 5;

// The square
constexpr float kCloseSize = 4.75f;
constexpr float kStep = 0.5f;
constexpr float kBeforeAnswer = 2, kBeforeGoingOff = 3, kBeforeSwitch = 1.5f;
constexpr int kGreetings = 3;
constexpr int kClothesNumbers = 19;

// Called once by each street as it starts, so the counter grows by one with every street visited.
void SetStreetsStatus() {
    SettingsStore::SetText("ClientStatus", "InSalon");
    ++RateMeOffer::rateUsCounter;
}

void StartSounds() {
    AudioPlayer::Instance()->Stop();
    // The music is spared by the release and then replaced by the street's own tune. The crowd's
    // loop has to start after Stop, which would otherwise silence it.
    AudioControllerBase::Release(/*leave_music=*/true);
    AudioControllerBase::PlayMusic(kTune, kTuneVolume, /*loop=*/true);
    AudioPlayer::Instance()->Play(kWaitingCrowd, 0, /*loop=*/true);
}

// May be null: the player can arrive without a client, and a skip drops the client in the middle
// of the scene. Callers ask again at each step rather than keep the result.
Ref<PersonComponentController> FinishedClient() { return MainGameController::Instance()->finishedClient; }

void HideFinishedClient() {
    if (const auto client = FinishedClient()) client->Self()->SetPosition(kOffStage);
}

/// The client has been seen out: the next reception is an arrival again.
void DropFinishedClient() {
    MainGameController& state = *MainGameController::Instance();
    state.firstPlay = true;
    // Clearing the reference makes repeated calls harmless: a skip followed by a delayed finish
    // destroys the client once, and the second call only sets firstPlay again.
    if (state.finishedClient) Destroy(state.finishedClient->Self());
    state.finishedClient = nullptr;
}

void CheerWithCrowd() {
    AudioPlayer::Instance()->Stop(kWaitingCrowd);
    AudioPlayer::Instance()->Play(kCheering, 0, /*loop=*/true);
}

template <class T>
const T& AnyOf(const std::vector<T>& list) {
    // The upper bound is exclusive, so a list of three gives index 0, 1 or 2. An empty list makes
    // at() throw, which means the lists in the scene data must have entries.
    return list.at(std::size_t(Random::Range(0, int(list.size()))));
}

} // namespace

// The evening street

void OutInStreetSceneController::Describe(Fields& fields) {
    fields("center_pos", center_pos)("out_pos", out_pos)("_carStart", _carStart)("_mainCamera", _mainCamera);
    fields("skipButton", skipButton)("_allShadows", _allShadows)("_triggers", _triggers);
    fields("_idleTriggers", _idleTriggers)("doorsAnimation", doorsAnimation)("flashAnimations", flashAnimations);
    fields("randomCharacter", randomCharacter)("carsPrefabs", carsPrefabs)("currentCar", currentCar);
    fields.Method("FinishLevel", &OutInStreetSceneController::FinishLevel);
    fields.Method("InstantiateCar", &OutInStreetSceneController::InstantiateCar);
}

void OutInStreetSceneController::WhenEnabled() {
    skipButton->clicked += {this, &OutInStreetSceneController::Skip};
    AHaracterController::comeUpToCar() += {this, &OutInStreetSceneController::ComeUpToCar};
}

// The character events are static, so a handler left behind would be called on behalf of a scene
// that is gone. The drive is ended too, as it moves an object of this scene.
void OutInStreetSceneController::WhenDisabled() {
    skipButton->clicked -= {this, &OutInStreetSceneController::Skip};
    AHaracterController::comeUpToCar() -= {this, &OutInStreetSceneController::ComeUpToCar};
    _moveTween.Kill();
}

void OutInStreetSceneController::WhenStarted() {
    SetStreetsStatus();
    StartSounds();
    HideFinishedClient();
    ZoomTo(_mainCamera, kWideSize, kZoomSeconds);
    // Every shadow draws its own idle trigger, so the crowd does not move in step.
    for (const Ref<Animator>& shadow : _allShadows) shadow->SetTrigger(AnyOf(_idleTriggers));
    DelayedCall(this, kBeforeDoors, &OutInStreetSceneController::OpenDoors);
}

void OutInStreetSceneController::OpenDoors() {
    doorsAnimation->SetTrigger("Opening");
    DelayedCall(this, kBeforeClient, &OutInStreetSceneController::ClientComesOut);
}

void OutInStreetSceneController::ClientComesOut() {
    // With a client nothing is scheduled for the end here: the comeUpToCar event continues the
    // story once the client reaches the car. The branch without a client has to call the same step
    // by time.
    if (FinishedClient()) randomCharacter->InstantiateFinishedClientOutSalon();
    // Nobody to drive off: the crowd still cheers at the open doors, and the street ends as it would have.
    else
        DelayedCall(this, kWithoutClient, &OutInStreetSceneController::ComeUpToCar);
    Flash();
    CheerWithCrowd();
    for (const Ref<Animator>& shadow : _allShadows) shadow->SetTrigger(AnyOf(_triggers));
    DelayedCall(this, kBeforeCar, &OutInStreetSceneController::CarDrivesUp);
}

void OutInStreetSceneController::CarDrivesUp() {
    // The client is looked up anew, as two seconds have passed since the doors let anyone out. The
    // doors close in either case.
    if (FinishedClient()) InstantiateCar();
    doorsAnimation->SetTrigger("Closing");
}

void OutInStreetSceneController::InstantiateCar() {
    currentCar = Instantiate(AnyOf(carsPrefabs), _carStart->Position(), _carStart->Rotation());
    // Instantiate is given only position and rotation, so the size of the start point is copied
    // separately.
    currentCar->SetLocalScale(_carStart->LocalScale());
    DriveCarTo(center_pos);
}

void OutInStreetSceneController::DriveCarTo(const Ref<SceneObject>& point) {
    const Ref<Animator> car = currentCar->GetComponent<Animator>();
    car->SetTrigger("Move");
    // A drive that is still under way is ended first, so that two tweens never pull the same car
    // towards different points.
    _moveTween.Kill();
    // The animator is captured by value, so the callback refers to the car that drove even if
    // currentCar has changed. "Move" is reset before "Idle" is set, so a leftover trigger cannot
    // start the car moving again.
    _moveTween = MoveTo(currentCar, point->Position(), kDriveSeconds).OnComplete({this, [car] {
                                                                                      car->ResetTrigger("Move");
                                                                                      car->SetTrigger("Idle");
                                                                                  }});
}

void OutInStreetSceneController::Flash() {
    // Draws one of the looks 1 to 3; 0 is kept for no flash at all, as StopFlashes uses it.
    flashAnimations->SetFloat("Status", float(Random::Range(1, kFlashLooks + 1)));
    // Each flash schedules the next one 0.2 seconds later, and the handle is kept because it is
    // the only way to break the chain.
    _flashes = DelayedCall(this, kFlashPeriod, &OutInStreetSceneController::Flash);
}

void OutInStreetSceneController::StopFlashes() {
    // The pending call goes first: if it survived, the next flash would overwrite the 0 within 0.2
    // seconds.
    _flashes.Kill();
    flashAnimations->SetFloat("Status", 0);
}

void OutInStreetSceneController::ComeUpToCar() {
    DelayedCall(this, kBeforeDrivingOff, {this, [this] {
                                              StopFlashes();
                                              // There is no car when no client came out, and the
                                              // wait before the finish runs all the same.
                                              if (currentCar) DriveCarTo(out_pos);
                                              DelayedCall(this, kBeforeLeaving,
                                                          &OutInStreetSceneController::FinishLevel);
                                          }});
}

void OutInStreetSceneController::FinishLevel() {
    MainGameController::Instance()->firstPlay = true;
    // A child who has skipped or left meanwhile is already on the way elsewhere.
    if (SceneLoader::GetCurrentScene() == Scenes::OutInStreet && !SceneLoader::IsLoadingLevel())
        QuendelHelpers::ChangeLevel(Scenes::ChooseAClient);
    DropFinishedClient();
}

void OutInStreetSceneController::Skip() {
    // The client is dropped even when a level is already loading; only the switch itself is held
    // back then.
    DropFinishedClient();
    if (!SceneLoader::IsLoadingLevel()) SceneLoader::SwitchToScene(Scenes::ChooseAClient);
}

// The square

void OutInStreetSceneController2::Describe(Fields& fields) {
    fields("doorsAnimation", doorsAnimation)("randomCharacter", randomCharacter)("listOfAllPersons", listOfAllPersons);
    fields("kindOfGreeting", kindOfGreeting)("start_pos_part", start_pos_part)("currentPartner", currentPartner);
    fields("listPersonsMale", listPersonsMale)("listPersonsFemale", listPersonsFemale)("_camera", _camera);
    fields("outPosClient", outPosClient)("outPosPartner", outPosPartner)("skipButton", skipButton);
    fields("_idleAnimations", _idleAnimations)("_joyAnimations", _joyAnimations)("_skeletons", _skeletons);
    fields("_carController", _carController)("bodySlot", bodySlot)("trousersLSlot", trousersLSlot);
    fields("trousersRLsot", trousersRLsot)("shoesRSlot", shoesRSlot)("shoesLSlot", shoesLSlot);
    fields("_dresses", _dresses)("_trousers", _trousers)("_shoes", _shoes);
    fields.Method("FinishLevel", &OutInStreetSceneController2::FinishLevel);
    fields.Method("SetAnimStates1", &OutInStreetSceneController2::SetAnimStates1);
    fields.Method("SetAnimStates2", &OutInStreetSceneController2::SetAnimStates2);
    fields.Method("SetAnimStates3", &OutInStreetSceneController2::SetAnimStates3);
    fields.Method("SetAnimStates4", &OutInStreetSceneController2::SetAnimStates4);
    fields.Method("SetAnimStates5", &OutInStreetSceneController2::SetAnimStates5);
    fields.Method("SetAnimStates6", &OutInStreetSceneController2::SetAnimStates6);
    fields.Method("SetAnimStates7", &OutInStreetSceneController2::SetAnimStates7);
    fields.Method("SetAnimStates8", &OutInStreetSceneController2::SetAnimStates8);
}

void OutInStreetSceneController2::WhenCreated() {
    _carController->SpawnCar();
    SetStreetsStatus();
    // The order matters: DressCrowd draws from the lists that FillClothes fills, and drawing from
    // an empty list throws.
    FillClothes();
    DressCrowd();
}

void OutInStreetSceneController2::WhenEnabled() {
    skipButton->clicked += {this, &OutInStreetSceneController2::FinishLevel};
    AHaracterController::comeUpToPos() += {this, &OutInStreetSceneController2::ComeUpToPos};
    AHaracterController::partnerComeIn() += {this, &OutInStreetSceneController2::PartnerComeIn};
}

void OutInStreetSceneController2::WhenDisabled() {
    skipButton->clicked -= {this, &OutInStreetSceneController2::FinishLevel};
    AHaracterController::comeUpToPos() -= {this, &OutInStreetSceneController2::ComeUpToPos};
    AHaracterController::partnerComeIn() -= {this, &OutInStreetSceneController2::PartnerComeIn};
}

// Numbers 01 to 19 of each; the last pair of shoes is left out, as there is none.
void OutInStreetSceneController2::FillClothes() {
    for (int n = 1; n <= kClothesNumbers; ++n) {
        // Two digits, so 7 gives "07b" for trousers, "07" for a dress and "07s" for shoes. The
        // results are attachment names and must match those in the skeletons.
        const std::string number = fmt::format("{:02}", n);
        _trousers.push_back(number + "b");
        _dresses.push_back(number);
        _shoes.push_back(number + "s");
    }
    _shoes.pop_back();
}

void OutInStreetSceneController2::DressCrowd() {
    for (const Ref<Skeleton>& skeleton : _skeletons) {
        _gender = skeleton->GetComponent<AHaracterController>()->sex;
        // The clothes are drawn independently of each other, so the numbers of one person's dress,
        // trousers and shoes need not match.
        const std::string& dress = AnyOf(_dresses);
        const std::string& trousers = AnyOf(_trousers);
        const std::string& shoes = AnyOf(_shoes);
        skeleton->SetAttachment(bodySlot, dress);
        // Trousers go on male figures only; for the others the drawn pair is simply not used.
        if (_gender == Gender::male) {
            skeleton->SetAttachment(trousersLSlot, trousers);
            skeleton->SetAttachment(trousersRLsot, trousers);
        }
        skeleton->SetAttachment(shoesLSlot, shoes);
        skeleton->SetAttachment(shoesRSlot, shoes);
        skeleton->Play(AnyOf(_idleAnimations), /*loop=*/true);
    }
}

void OutInStreetSceneController2::WhenStarted() {
    StartSounds();
    HideFinishedClient();
    // ComeUpToPos appends to these lists, and the scene data can fill them as well, so they start
    // out empty.
    listPersonsMale.clear();
    listPersonsFemale.clear();
    // The steps are half a second apart: doors open at 0.5, the client comes out at 1 and the
    // doors close at 1.5 seconds.
    DelayedCall(this, kStep, &OutInStreetSceneController2::OpenDoors);
}

void OutInStreetSceneController2::OpenDoors() {
    doorsAnimation->SetTrigger("Opening");
    DelayedCall(this, kStep, &OutInStreetSceneController2::ClientComesOut);
}

void OutInStreetSceneController2::ClientComesOut() {
    // With a client the comeUpToPos event carries the story on. Without one the scene waits 2 + 3
    // = 5 seconds, the same two pauses that an answer would take, and goes straight to
    // LeaveTogether.
    if (FinishedClient()) randomCharacter->InstantiateFinishedClientOutSalon2();
    // Nobody comes out to be greeted: the crowd cheers at the doors all the same, and the square ends.
    else
        DelayedCall(this, kBeforeAnswer + kBeforeGoingOff, &OutInStreetSceneController2::LeaveTogether);
    ZoomTo(_camera, kCloseSize, kZoomSeconds);
    DelayedCall(this, kStep, &OutInStreetSceneController2::CloseDoors);
}

void OutInStreetSceneController2::CloseDoors() { doorsAnimation->SetTrigger("Closing"); }

void OutInStreetSceneController2::ComeUpToPos() {
    // Unsubscribes itself so that it runs once per enabling; a second run would append the crowd
    // to the lists again and send out another partner.
    AHaracterController::comeUpToPos() -= {this, &OutInStreetSceneController2::ComeUpToPos};
    // Skipped in the very frame in which the client arrived: nobody is left to be greeted.
    if (!FinishedClient()) return;
    for (const Ref<PersonComponentController>& candidate : randomCharacter->listPersons) {
        // The crowd is sorted by sex only now, from the persons that randomCharacter holds at this
        // moment.
        const bool male = candidate->GetAController()->sex == Gender::male;
        (male ? listPersonsMale : listPersonsFemale).push_back(candidate->Self());
    }
    const bool femaleClient = FinishedClient()->GetAController()->sex == Gender::female;
    // The partner is of the other sex: a female client is greeted by a man, anyone else by someone
    // from the female list.
    const std::vector<Ref<SceneObject>>& candidates = femaleClient ? listPersonsMale : listPersonsFemale;
    if (candidates.empty()) throw std::logic_error("nobody in the crowd to greet the client");
    static constexpr KindOfGreeting kHisGreetings[kGreetings] = {IN_FAINT, KNIKSON, ON_KNEE};
    // A man greets in one of three ways drawn at random, while a woman's greeting is fixed. The
    // choice is stored because the answer and the way both walk off depend on it.
    kindOfGreeting = femaleClient ? kHisGreetings[Random::Range(0, kGreetings)] : KNIKSON;
    currentPartner = AnyOf(candidates);
    // The partner now walks up alone, and the partnerComeIn event leads on to the answer.
    currentPartner->GetComponent<AHaracterController>()->GoToPosPartner(start_pos_part, kindOfGreeting);
}

void OutInStreetSceneController2::PartnerComeIn() {
    DelayedCall(this, kBeforeAnswer, &OutInStreetSceneController2::Answer);
}

void OutInStreetSceneController2::Answer() {
    // The client may have been dropped during the two seconds before this. The next step is
    // scheduled regardless, so the scene does not hang.
    if (const auto client = FinishedClient()) client->GetAController()->ChoiseAnswer(kindOfGreeting);
    DelayedCall(this, kBeforeGoingOff, &OutInStreetSceneController2::LeaveTogether);
}

void OutInStreetSceneController2::LeaveTogether() {
    // No partner was chosen when nobody came out, and the client may be missing as well, so each
    // is sent off only if present.
    if (currentPartner)
        currentPartner->GetComponent<AHaracterController>()->MoveGetOutAfterAnswer(kindOfGreeting, outPosPartner,
                                                                                   /*isClient=*/false);
    if (const auto client = FinishedClient())
        client->GetAController()->MoveGetOutAfterAnswer(kindOfGreeting, outPosClient, /*isClient=*/true);
    Cheer();
    // The client is dropped inside the delayed step and not before, so it can still be seen
    // walking off for 1.5 seconds.
    DelayedCall(this, kBeforeSwitch, {this, [] {
                                          DropFinishedClient();
                                          if (!SceneLoader::IsLoadingLevel())
                                              QuendelHelpers::ChangeLevel(Scenes::ChooseAClient);
                                      }});
}

void OutInStreetSceneController2::Cheer() {
    AudioPlayer::Instance()->Stop(kWaitingCrowd);
    AudioPlayer::Instance()->Play(kCheering);
    // The partner is busy walking off and keeps its own animation. It is recognised by object
    // name, so crowd members need distinct names to all join in.
    for (const Ref<Skeleton>& member : _skeletons)
        if (!currentPartner || member->Self()->Name() != currentPartner->Name())
            member->Play(AnyOf(_joyAnimations), /*loop=*/true);
}

// Serves both the skip button and the scene's data, and leaves at once, without the pauses of
// LeaveTogether.
void OutInStreetSceneController2::FinishLevel() {
    DropFinishedClient();
    SceneLoader::SwitchToScene(Scenes::ChooseAClient);
}

// Receivers of the scene's animation events: two of the crowd at a time wave or jump, or calm down again.

void OutInStreetSceneController2::SetTriggers(std::size_t first, std::string_view firstTrigger, std::size_t second,
                                              std::string_view secondTrigger, bool spare) {
    for (const auto& [index, trigger] : {std::pair{first, firstTrigger}, std::pair{second, secondTrigger}}) {
        // The receivers below use indices 0 to 7, so the list needs at least eight persons; at()
        // throws if one is absent.
        const Ref<SceneObject>& person = listOfAllPersons.at(index);
        // With `spare` set, the chosen partner is passed over, so a wave or jump does not break
        // into the greeting. The other person of the pair still gets its trigger.
        if (spare && currentPartner && person->Name() == currentPartner->Name()) continue;
        if (const auto animator = person->GetComponent<Animator>()) animator->SetTrigger(std::string(trigger));
    }
}

// The first four receivers liven up the pairs 0-1, 2-3, 4-5 and 6-7, and spare the partner.
void OutInStreetSceneController2::SetAnimStates1() { SetTriggers(0, "Hand", 1, "Happy", true); }
void OutInStreetSceneController2::SetAnimStates2() { SetTriggers(2, "Happy", 3, "Hand", true); }
void OutInStreetSceneController2::SetAnimStates3() { SetTriggers(4, "Happy", 5, "Hand", true); }
void OutInStreetSceneController2::SetAnimStates4() { SetTriggers(6, "Happy", 7, "Hand", true); }
// The last four calm the same pairs in the same order. They spare nobody, so the partner is set to
// idle too.
void OutInStreetSceneController2::SetAnimStates5() { SetTriggers(0, "Idle3", 1, "Idle1", false); }
void OutInStreetSceneController2::SetAnimStates6() { SetTriggers(2, "Idle2", 3, "Idle1", false); }
void OutInStreetSceneController2::SetAnimStates7() { SetTriggers(4, "Idle3", 5, "Idle1", false); }
void OutInStreetSceneController2::SetAnimStates8() { SetTriggers(6, "Idle2", 7, "Idle3", false); }

} // namespace game
