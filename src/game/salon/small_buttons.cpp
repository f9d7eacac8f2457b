/*
 * Holds the behaviour of small salon buttons: a shake that starts some time after the cape is on,
 * a restart of the visit, and a hint that swells the finish button. The shake and the hint keep
 * their tween in a field, so that it can be killed before another starts or when its time is over.
 */
#include "game/salon/small_buttons.h"

#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "engine/storage/settings_store.h"
#include "game/characters/person_components.h"
#include "game/common/main_game_controller.h"
#include "game/common/scene_loader.h"
#include "game/salon/button_bar.h"
#include "game/salon/cape.h"

namespace game {

namespace {

void DismissFinishedClient() {
    const Ref<MainGameController> game = MainGameController::Instance();
    if (game->finishedClient) DestroyImmediate(game->finishedClient->Self());
    game->finishedClient = nullptr;
}

} // namespace

void ButtonPunch::ShakeLater() {
    // A cape put on again restarts the wait instead of adding a second shake.
    _animSequence.Kill();
    _animSequence = DelayedCall(this, _startPunch, &ButtonPunch::Shake).SetRealTime();
}

void ButtonPunch::Shake() {
    _animSequence = Sequence(this)
                        .Append(PunchPosition(Self(), Self()->Position(), _durationPunch, _vibrato))
                        .AppendInterval(_durationDelay)
                        .SetLoops(kEndlessLoops)
                        .SetRealTime();
}

void ButtonPunch::Describe(Fields& fields) {
    fields("_startPunch", _startPunch)("_durationPunch", _durationPunch);
    fields("_durationDelay", _durationDelay)("_vibrato", _vibrato);
}

void ButtonPunch::WhenEnabled() { CapeSkinController::onCapeDressed() += {this, &ButtonPunch::ShakeLater}; }

void ButtonPunch::WhenDisabled() {
    CapeSkinController::onCapeDressed() -= {this, &ButtonPunch::ShakeLater};
    _animSequence.Kill();
}

void RestartLevelButton::OnButtonClick() {
    constexpr float kDismissAfter = 0.2f;
    Clock::SetScale(1);
    // Must come before DelayedCall below, which is a tween itself and would be killed too.
    Tweens::KillAll();
    const Ref<MainGameController> game = MainGameController::Instance();
    game->firstPlay = true;
    if (game->finishedClient) DelayedCall(Owner(), kDismissAfter, &DismissFinishedClient);
    MOX::SceneLoader::SwitchToScene(MOX::SceneLoader::GetCurrentSceneName());
}

void FingerOnFinishButton::Describe(Fields& fields) {
    fields("firstTimePlay", firstTimePlay)("_okeyButton", _okeyButton);
    fields("_waitingTime", _waitingTime)("_scaleTime", _scaleTime)("_targetScale", _targetScale);
}

void FingerOnFinishButton::WhenStarted() {
    if (SettingsStore::GetInt(kGameFinishedKey) != 1) StartRoutine(KeepBeckoning());
}

Routine FingerOnFinishButton::KeepBeckoning() {
    constexpr float kFirstRest = 20, kLaterRest = 8;
    for (;;) {
        co_await Seconds(firstTimePlay ? kFirstRest : kLaterRest);
        firstTimePlay = false;
        // With the defaults, 3 / 0.35 is cut to 8 loops, or 2.8 seconds. The even count ends at
        // the starting size.
        _scaleTween =
            ScaleTo(_okeyButton, _targetScale, _scaleTime).SetLoops(int(_waitingTime / _scaleTime), LoopType::Yoyo);
        co_await Seconds(_waitingTime);
        _scaleTween.Kill();
        // Killing the tween can leave the button between sizes, so it is set back at once.
        ScaleTo(_okeyButton, 1.0f, 0);
    }
}

} // namespace game
