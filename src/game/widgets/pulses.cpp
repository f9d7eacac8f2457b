/*
 * Keeps buttons and other objects swelling, beating or turning to draw the eye. Most of it hands
 * an endless sequence or a yoyo tween to the tween library and leaves it running; the rest starts
 * short tweens again and again, from a routine or from the end of the last one. Since tweens begin
 * at the scale they find, several of these set or restore a known scale before starting.
 */
#include "game/widgets/pulses.h"

#include "engine/animation/tweens.h"

namespace game {

using namespace engine;

namespace {

struct ScaleStep {
    Vec3 scale;
    float seconds;
};

/// Through the steps at an even pace, again and again.
Tween LoopScales(const Ref<SceneObject>& target, std::initializer_list<ScaleStep> steps) {
    // The target owns the loop, and linear easing keeps each step at an even pace.
    const Sequence loop(&*target);
    for (const auto& [scale, seconds] : steps) loop.Append(ScaleTo(target, scale, seconds).SetEase(Ease::Linear));
    return loop.SetLoops(kEndlessLoops);
}

Tween Pulses(const Ref<SceneObject>& target, int count, float scale, float secondsEachWay) {
    // A yoyo loop is one way, there or back, so three pulses take six loops and end at the scale
    // they began with.
    return ScaleTo(target, scale, secondsEachWay).SetLoops(2 * count, LoopType::Yoyo);
}

} // namespace

void NewButtonPulsation::StartPulsation() {
    // Has to come before the rest scale is read, as it puts a button caught in mid-swell back to
    // rest.
    StopPulsation();
    const Vec3 rest = _restScale = _buttonTransform->Self()->LocalScale();
    const Vec3 swollen = rest * (1 + _scaleFactor), squeezed = rest * (1 - _scaleFactor);
    // One slow swell and six quick steps fill 10/16 of `_timeOfAnimation`: at 1.6 seconds that is
    // 0.4 + 6 × 0.1 = 1 second. Steps from rest to rest are pauses, the last of them `_delay`
    // long.
    const float slow = _timeOfAnimation / 4, quick = _timeOfAnimation / 16;
    buttonAnimation = LoopScales(Self(), {{swollen, slow},
                                          {rest, quick},
                                          {squeezed, quick},
                                          {rest, quick},
                                          {rest, quick},
                                          {squeezed, quick},
                                          {rest, quick},
                                          {rest, _delay}});
}

// Left in the middle of a swell, the button would take that for its rest, and grow with every restart.
void NewButtonPulsation::StopPulsation() {
    // Until a first start there is no measured rest scale to go back to.
    if (!buttonAnimation.IsActive()) return;
    buttonAnimation.Kill();
    Self()->SetLocalScale(_restScale);
}

void NewButtonPulsation::Describe(Fields& fields) {
    fields("_buttonTransform", _buttonTransform)("_scaleFactor", _scaleFactor);
    fields("_timeOfAnimation", _timeOfAnimation)("_delay", _delay);
}

void ButtonPulsationAnimation::Describe(Fields& fields) {
    fields("_targetScale", _targetScale)("_durationPulsation", _durationPulsation);
    fields("_durationDelay", _durationDelay)("scaleStart", scaleStart);
}

void ButtonPulsationAnimation::WhenEnabled() {
    // Disabling may have come in mid-pulse, so each enabling begins from the set scale, to which
    // the pulses then return.
    Self()->SetLocalScale(scaleStart);
    _animSequence = Sequence(this)
                        .Append(Pulses(Self(), /*count=*/3, _targetScale, _durationPulsation))
                        .AppendInterval(_durationDelay)
                        .SetLoops(kEndlessLoops)
                        .SetRealTime();
}

void ButtonPulsation::Pulse() {
    constexpr float kRest = 1.5f, kScale = 1.1f, kEachWay = 0.5f;
    // Calls itself on completion. A round is 1.5 seconds of rest and two pulses of 1 second, 3.5
    // in all.
    Pulses(Self(), /*count=*/2, kScale, kEachWay).SetDelay(kRest).OnComplete({this, &ButtonPulsation::Pulse});
}

// Beats in pairs, like a heart. `Beat` returns at once, so the rests count from the start of a
// beat: its 0.4 seconds fit into the short rest, and a pair comes every 3.5 seconds.
Routine ButtonScaleController::KeepBeating() {
    constexpr float kShortRest = 0.5f, kLongRest = 3;
    for (bool first = true;; first = !first) {
        Beat();
        co_await Seconds(first ? kShortRest : kLongRest);
    }
}

void ButtonScaleController::Beat() {
    static constexpr float kPeak = 1.4f, kSettled = 1.2f, kEachWay = 0.2f;
    // Settles at 1.2 and not at the scale it came from, so later beats swing between 1.2 and 1.4.
    ScaleTo(Self(), kPeak, kEachWay).OnComplete({this, [this] { ScaleTo(Self(), kSettled, kEachWay); }});
}

void ScalleButton::StartScale() {
    // A second call would otherwise leave two routines scaling the same button.
    StopAllRoutines();
    StartRoutine(GrowAndShrink());
}

Routine ScalleButton::GrowAndShrink() {
    constexpr float kGrown = 1.5f, kPeriod = 1, kEachWay = 0.5f;
    for (bool grows = true;; grows = !grows) {
        // The wait comes first: growth starts after one second and shrinking after two, each
        // followed by half a second of stillness. It shrinks to 1, whatever the scale was before.
        co_await Seconds(kPeriod);
        ScaleTo(Self(), grows ? kGrown : 1, kEachWay);
    }
}

void PulsationController::Describe(Fields& fields) {
    fields("_pulsationValue", _pulsationValue)("_transform", _transform);
}

void PulsationController::WhenCreated() {
    constexpr float kStep = 0.5f;
    _startScale = _transform->LocalScale();
    // The value is added and taken away, not multiplied: from 1 with 0.1 it goes 0.9, 1, 1.1, 1,
    // in two seconds a round.
    _sequence = LoopScales(_transform, {{_startScale - _pulsationValue, kStep},
                                        {_startScale, kStep},
                                        {_startScale + _pulsationValue, kStep},
                                        {_startScale, kStep}});
}

void PulseButtons::Describe(Fields& fields) {
    fields("_priceButton", _priceButton)("_watchVideoButton", _watchVideoButton)("_minigameButton", _minigameButton);
}

void PulseButtons::WhenStarted() {
    constexpr float kDelay = 1, kScale = 1.1f, kEachWay = 0.35f;
    for (const Ref<SceneObject>& button : {_priceButton, _watchVideoButton, _minigameButton}) {
        // Fixes the lower end of the yoyo, so all three buttons swing between 1 and 1.1.
        button->SetLocalScale(Vec3(1));
        ScaleTo(button, kScale, kEachWay).SetDelay(kDelay).SetLoops(kEndlessLoops, LoopType::Yoyo);
    }
}

void RotateController::WhenCreated() {
    constexpr float kHalfTurnSeconds = 3;
    // Two linear halves make a steady turn of six seconds. -360 is the same pose as 0, so from the
    // second round on the loop joins without a jump.
    _sequence = Sequence(&*_transform)
                    .Append(RotateLocalTo(_transform, -180, kHalfTurnSeconds).SetEase(Ease::Linear))
                    .Append(RotateLocalTo(_transform, -360, kHalfTurnSeconds).SetEase(Ease::Linear))
                    .SetLoops(kEndlessLoops);
}

} // namespace game
