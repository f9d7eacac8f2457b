// The finger hints of a visit.

#include "engine/storage/settings_store.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/hints/finger_manager.h"
#include "game/common/audio_player.h"
#include "game/common/main_game_controller.h"
#include "game/salon/button_bar.h"
#include "game/salon/in_salon_scene_controller.h"

namespace game {

using namespace MOX_Tutorials;

namespace {

constexpr float kTapStepSeconds = 4, kBreathSeconds = 0.5f;

/// Taps each point until it is stepped on, and keeps to it while its panel slides.
FingerTutorial TapsOn(const std::vector<Ref<SceneObject>>& points) {
    // Empty entries are skipped, so the finger steps only through points that exist. With none
    // left the result is an empty tutorial, which is why callers test it before playing.
    std::vector<TutorialPrimitiveBase> taps;
    for (const Ref<SceneObject>& point : points)
        if (point) taps.push_back(Tap(point).SetLoops(kEndlessLoops).SetParent(point));
    return taps.empty() ? FingerTutorial() : FingerTutorial(std::move(taps));
}

} // namespace

void InSalonSceneController::InitFingers() {
    // Comes before the tutorials are built.
    FingerManager::Init();
    fingerTutorial = TapsOn(array);
    finger0 = TapsOn(tapPoints);
    finger15 = TapsOn({elixirPoint});
}

void InSalonSceneController::PlayFingerTapFirst() {
    if (finger0) finger0.Play();
}

// Repeats itself: every run moves the finger one step on and books the next run, so steps fall at
// about 0, 4 and 8 seconds. With no tap points it returns before booking anything.
void InSalonSceneController::PlayFingerTap() {
    if (!finger0) return;
    if (finger16) finger16.Stop(); // one finger at a time
    finger0.Show();
    finger0.NextStep();
    MOX::DelayedCallHandler::DelayedCall({this, &InSalonSceneController::PlayFingerTap}, kTapStepSeconds);
}

void InSalonSceneController::StopPlayFingerTap() {
    if (finger0.IsPlaying()) finger0.Hide();
}

void InSalonSceneController::PlayFingerSwipe() {
    // Hides the tap finger even when there is no swipePoint to show instead.
    StopPlayFingerTap();
    if (!swipePoint) return;
    // Made only now, since a swipe cannot follow a carousel that slides in.
    finger16 = FingerTutorial(Swipe(swipePoint, Directions::Left));
    finger16.Play();
}

void InSalonSceneController::PlayFingerElixir() {
    if (finger15) finger15.Play();
}

void InSalonSceneController::StopPlayFingerElixir() {
    if (finger15) finger15.Stop();
}

// The scroll's argument is ignored: during the tutorial, either value stops the elixir finger.
void InSalonSceneController::OnStartScroll(bool) {
    if (!MainGameController::Instance()->tutorialPlayed) StopPlayFingerElixir();
}

void InSalonSceneController::NextFinger() {
    if (SettingsStore::GetInt(kGameFinishedKey) == 0) _btnController->FingerNextStep();
}

void InSalonSceneController::PlayFingerOK() { StartRoutine(FingerOK()); }

// Silences other speech, says one line with the finger playing, then lets the buttons work. If the
// line lasts 2 seconds, the finger stays for 2.5 and activateButtons fires about 3 seconds after
// the start, the first 0.5 being the opening pause.
Routine InSalonSceneController::FingerOK() {
    co_await Seconds(kBreathSeconds);
    AudioPlayer::Instance()->Stop();
    StopPlayFingerTap();
    const float length = Say("hp-33");
    if (fingerTutorial) fingerTutorial.Play();
    co_await Seconds(length + kBreathSeconds);
    if (fingerTutorial) fingerTutorial.Stop();
    activateButtons()();
}

} // namespace game
