/*
 * Leads the player through the candy tutorial in waves of candies, with guided steps for tilting,
 * linking, shuffling and the hint. TubeIn, OpenLid and LidClosed drop one wave, and an emptied
 * holder brings the next through AfterRemoval. The steps are routines that show the phone or the
 * hand and poll until the player has done what is asked; allowanceForTap blocks linking while
 * another action is taught. The hint and the shuffle reuse CandyHints with kinematic bodies.
 * CheckWin pays once the last wave is cleared.
 */
#include "game/candy/tutorial_controller.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings_store.h"
#include "game/common/audio_controller.h"

namespace game {

namespace {

using MOX::AudioController;

constexpr float kTubeIn = 5.3f, kTubeOut = 10, kLidOpen = 13, kMove = 0.5f, kClose = 1;
constexpr float kRampSeconds = 3, kRefillAfter = 1, kFirstStepAfter = 2, kTiltDistance = 4;
// The sum of the waves in PairsOfWave, 1 + 1 + 2 + 2 + 3 + 3; the two have to change together,
// since test is one pair's share of it.
constexpr int kPairsToLearn = 12;

// Wave 0 and numbers beyond 6 have no pairs, so dropping them adds no candies.
int PairsOfWave(int wave) {
    constexpr std::array<int, 7> kPairs{0, 1, 1, 2, 2, 3, 3};
    return wave >= 1 && wave < int(kPairs.size()) ? kPairs[std::size_t(wave)] : 0;
}

} // namespace

void C_torg_tut::Describe(Fields& fields) {
    CandyController::Describe(fields);
    fields("wave", wave)("shakePressed", shakePressed)("helpPressed", helpPressed);
    fields("help", help)("mix", mix)("phone", phone)("hand", hand)("star", star)("lvlRevard", lvlRevard);
    fields("accelerometerMaxForce", accelerometerMaxForce);
    fields.Method("CandyConnectCheker", &C_torg_tut::CandyConnectCheker);
    fields.Method("SortCandys", &C_torg_tut::SortCandys);
    fields.Method("GetRewardButton", &C_torg_tut::GetRewardButton);
    fields.Method("CANCALE", &C_torg_tut::CANCALE);
}

void C_torg_tut::WhenStarted() {
    ScheduleLowGraphicsCheck();
    Prepare();
    StartRoutine(QuietTimer(15));
    MOX::AudioControllerBase::Release(false);
    gravityForAccelerometer = false;
    obj = {};
    TubeIn();
    test = 1.0f / float(kPairsToLearn);
    // At least 1, so that a count of zero does not divide by zero.
    fillBubles = 9.68f / float(std::max(candyPairsForFinish, 1));
    CallAfter(kFirstStepAfter, {this, [this] { StartRoutine(TiltStep(), "TiltStep"); }});
}

void C_torg_tut::TubeIn() {
    // The later steps use these three objects unchecked, so the chain must not start without them.
    if (!tube || !hat || !hatStopPoint) return Log::Error("The tutorial has no lid, tube or stop point");
    // Two pairs cleared within a second would each call for the next wave; only the first is dropped.
    if (std::exchange(isReloading, true)) return;
    if (tube->LocalPosition().y == kTubeIn) return OpenLid();
    MoveYTo(tube, kTubeIn, kMove).SetEase(Ease::Linear).OnComplete({this, &C_torg_tut::OpenLid});
}

void C_torg_tut::OpenLid() {
    MoveYTo(hat, kLidOpen, kMove).SetEase(Ease::Linear).OnComplete({this, [this] {
                                                                        // wave moves on as the candies fall, so it names the
                                                                        // next wave while the current one is played.
                                                                        // RefillWhenEmpty and CheckWin both compare this
                                                                        // advanced number with kLastWave.
                                                                        DropWave(wave++);
                                                                        MoveYTo(hat, hatStopPoint->LocalPosition().y,
                                                                                kClose)
                                                                            .SetEase(Ease::Linear)
                                                                            .OnComplete({this, &C_torg_tut::LidClosed});
                                                                    }});
}

void C_torg_tut::LidClosed() {
    ArmResetZone();
    MoveYTo(tube, kTubeOut, kMove).SetEase(Ease::Linear);
    isReloading = false;
    gravityForAccelerometer = true;
    // The tilt force grows from zero to accelerometerMaxForce over three seconds, so the candies
    // are not flung at full strength as soon as the lid closes.
    multiplier = 0;
    TweenValue(
        this, [this] { return multiplier; }, [this](float value) { multiplier = value; }, accelerometerMaxForce,
        kRampSeconds);
}

void C_torg_tut::DropWave(int number) {
    // Candies fall two of a kind, so each kind starts even: wave 3 has two pairs, which makes four
    // candies. The two pairs may be of the same kind.
    for (int pair = 0; pair < PairsOfWave(number); ++pair) {
        const int kind = Random::Range(0, int(candysSpawner1.size()));
        for (int i = 0; i < 2; ++i) SpawnCandy(kind, std::to_string(i), {0.1f, 0.1f});
    }
    // Tilting is off until LidClosed switches it on again.
    gravityForAccelerometer = false;
    if (number == 3) StartRoutine(ButtonStep(mix, true, &shakePressed), "ButtonStep");
    if (number == 5) StartRoutine(ButtonStep(help, false, &helpPressed), "ButtonStep");
}

void C_torg_tut::BeforeRemoval() { CheckEven(); }

// A kind left with an odd count could never be cleared: it gets its partner at the origin.
void C_torg_tut::CheckEven() {
    // Counts the candies by tag. Three of one kind get a fourth. candysSpawner1 must follow the
    // order of kCandyKinds, because one index serves both.
    candyTypeCount = {};
    for (const Ref<SceneObject>& candy : Candies())
        for (std::size_t kind = 0; kind < kCandyKinds.size(); ++kind)
            if (candy->tag == kCandyKinds[kind]) ++candyTypeCount[kind];
    for (std::size_t kind = 0; kind < kCandyKinds.size() && kind < candysSpawner1.size(); ++kind)
        if (candyTypeCount[kind] % 2 == 1) Instantiate(candysSpawner1[kind], Vec3(0), RotationZ(0), allCandys);
    candyTypeCount = {};
}

// The test is put off by a second and looks at the holder then, so a removal that leaves candies
// behind starts nothing.
void C_torg_tut::AfterRemoval() { CallAfter(kRefillAfter, {this, &C_torg_tut::RefillWhenEmpty}); }

void C_torg_tut::RefillWhenEmpty() {
    if (allCandys && allCandys->ChildCount() == 0 && wave <= kLastWave) TubeIn();
}

void C_torg_tut::CheckWin() {
    // The last wave must have been dropped and its candies be gone. _won keeps later calls from
    // paying again, and the test of allCandys lets Reward use it unchecked.
    if (_won || wave <= kLastWave || !allCandys || allCandys->ChildCount() > 0) return;
    C_manager_kandi::Inst().newLvlOpen = true;
    StartRoutine(Reward());
    _won = true;
    SettingsStore::Save();
}

Routine C_torg_tut::Reward() {
    C_manager_kandi::Inst().winLevel = true;
    MOX::AudioControllerBase::Release(false);
    AudioController::PlaySound("konfeta_pobeditelya");
    allCandys->SetActive(false);
    if (blocker) blocker->SetActive(true);
    if (lvlRevard) lvlRevard->SetActive(true);
    co_await Seconds(1);
}

void C_torg_tut::WhenBackKeyHeld() {
    LoadLevel();
    if (Stage::Exists(kBackScene)) return Stage::Load(kBackScene);
    // There is nowhere to go back to: say so once, and stay.
    if (!std::exchange(_backLogged, true)) Log::Warning("The tutorial's way back, sliderScene, does not exist");
}

Ref<SceneObject> C_torg_tut::StarTarget() const { return star && star->ChildCount() > 1 ? star->Child(1) : star; }

void C_torg_tut::WhenStarArrived() {
    if (!star) return;
    const Vec3 size = star->LocalScale();
    // A short squash: the height shrinks to seven eighths in 0.2 seconds, and from 0.25 to 0.45
    // seconds it grows back to the size noted before.
    ScaleTo(star, Vec3(size.x, size.y * 7 / 8, size.z), 0.2f);
    ScaleTo(star, size, 0.2f).SetDelay(0.25f);
}

void C_torg_tut::LowerEffects() {
    if (bubles) bubles->Self()->SetActive(false);
    if (starToProgressEffect && starToProgressEffect->ChildCount() > 0)
        starToProgressEffect->Child(0)->SetActive(false);
    if (starToProgress && starToProgress->ChildCount() > 0) starToProgress->Child(0)->SetActive(false);
}

void C_torg_tut::CandyConnectCheker() {
    // helpOn is set and cleared by CandyHints::Show, so a second press during the hint does
    // nothing.
    if (helpOn) return;
    CandyHints::Freeze(*this, {.kinematic = true});
    AudioController::PlaySound("nizhniye_knopki");
    CandyHints::Hold(mix, 1);
    StartRoutine(Hint());
}

Routine C_torg_tut::Hint() {
    CandyHints::Hold(help, 1);
    co_await CandyHints::Show(this, this, _table);
    CandyHints::Release(help);
    // Started on its own rather than awaited, so the candies move again at once instead of after
    // the cool-down.
    StartRoutine(HintCoolDown());
    CandyHints::Unfreeze(*this);
    // Set when the hint has been shown, not at the press; this is what ends the ButtonStep for the
    // hint button.
    helpPressed = true;
}

// As in the level: the shuffle, held since the press, comes back with the hint.
Routine C_torg_tut::HintCoolDown() {
    co_await CandyHints::CoolDown(help);
    if (const auto fill = CandyHints::FillOf(mix)) fill->SetFillAmount(0);
    CandyHints::Release(mix);
}

void C_torg_tut::SortCandys() {
    shakePressed = true;
    // ButtonStep has turned taps off while it waits for this press, so they are allowed again here
    // without waiting for its next look.
    allowanceForTap = true;
    AudioController::PlaySound("nizhniye_knopki");
    if (const auto fill = CandyHints::FillOf(mix)) fill->SetFillAmount(1);
    CandyHints::Scatter(*this, {.kinematic = true, .sparesShuffle = true, .clinks = 2});
    // The button is passed as an argument, not captured: the lambda object is gone after this
    // statement, while a coroutine's parameters live on in its frame.
    StartRoutine([](Ref<SceneObject> button) -> Routine {
        co_await CandyHints::CoolDown(button);
        if (const auto fill = CandyHints::FillOf(button)) fill->SetFillAmount(0);
    }(mix));
}

void C_torg_tut::GetRewardButton() {
    MOX::AudioControllerBase::Release(false);
    StopRoutines("TiltStep");
    for (const Ref<SceneObject>& candy : Candies()) {
        candy->SetActive(false);
        Destroy(candy);
    }
    // A wave number without pairs in PairsOfWave.
    wave = 9;
}

Routine C_torg_tut::TiltStep() {
    const std::vector<Ref<SceneObject>> candies = Candies();
    // With no candies there is nothing to watch, and LinkStep is not started either.
    if (candies.empty()) co_return;
    const Ref<SceneObject> first = candies.front();
    const Vec3 noted = first->Position();
    if (phone) phone->SetActive(true);
    // Taps stay off until the first candy has moved more than 4 units from its noted place or is
    // gone; this is looked at once a second.
    allowanceForTap = false;
    while (first && glm::distance(first->Position(), noted) <= kTiltDistance) co_await Seconds(1);
    if (phone) phone->SetActive(false);
    StartRoutine(LinkStep(), "LinkStep");
}

Routine C_torg_tut::LinkStep() {
    if (hand) hand->SetActive(true);
    allowanceForTap = true;
    // LinkHand never ends by itself, so its handle is kept and stopped when the holder is empty.
    const RoutineHandle beckoning = StartRoutine(LinkHand());
    while (allCandys->ChildCount() > 0) co_await Seconds(0.5f);
    if (hand) hand->SetActive(false);
    beckoning.Stop();
}

Routine C_torg_tut::LinkHand() {
    for (;;) {
        for (int i = 0; i < 2; ++i) {
            // Read anew for every move, since linking removes candies meanwhile. With one candy
            // left the second move is skipped, but its wait still passes; a full round takes 0.9 +
            // 0.9 + 1 = 2.8 seconds.
            const std::vector<Ref<SceneObject>> candies = Candies();
            if (hand && int(candies.size()) > i)
                MoveLocalTo(hand, candies[std::size_t(i)]->Position(), 0.4f).SetEase(Ease::InOutQuad);
            co_await Seconds(0.4f + 0.5f);
        }
        co_await Seconds(1);
    }
}

// used points at a flag inside the controller and is read after every wait, so it must outlive the
// routine.
Routine C_torg_tut::ButtonStep(Ref<SceneObject> button, bool flip, const bool* used) {
    if (!hand) co_return;
    hand->SetLocalPosition(Vec3(0));
    if (flip) {
        const Vec3 scale = hand->LocalScale();
        hand->SetLocalScale({scale.x, -scale.y, 0});
    }
    if (const auto fill = CandyHints::FillOf(button)) fill->SetFillAmount(0);
    CandyHints::SetInteractable(button, true);
    allowanceForTap = false;
    hand->SetActive(true);
    const RoutineHandle beckoning = StartRoutine(PressHand(button));
    // The hand shows for at least three seconds, even if the button is pressed at once; after that
    // the flag is looked at every second.
    co_await Seconds(3);
    while (!*used) co_await Seconds(1);
    hand->SetActive(false);
    allowanceForTap = true;
    beckoning.Stop();
}

Routine C_torg_tut::PressHand(Ref<SceneObject> button) {
    // Noted after ButtonStep has flipped the hand, so the pulses keep its direction. Each wait
    // below is longer than the tween before it, so shrinking and growing do not overlap; one round
    // takes 1.1 + 1.5 + 1.5 = 4.1 seconds.
    const Vec3 noted = hand->LocalScale();
    for (;;) {
        MoveLocalTo(hand, button->Position() + Vec3(0, 2, 0), 1).SetEase(Ease::InOutQuad);
        co_await Seconds(1.1f);
        ScaleTo(hand, noted * 0.8f, 0.5f);
        co_await Seconds(1.5f);
        ScaleTo(hand, noted, 0.5f);
        co_await Seconds(1.5f);
    }
}

} // namespace game
