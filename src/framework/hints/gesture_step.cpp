/*
 * Runs a single gesture: `Play` shows the finger, starts the clip and builds the tween, whose end
 * leads to `Complete` and so to the callbacks.
 */
#include "framework/hints/gesture_step.h"

#include "framework/hints/finger_utils.h"

namespace MOX_Tutorials {

void GestureStep::Play() {
    Kill();
    finger->Show();
    DefineAnimation();
    tween = CreateTweens();
}

void GestureStep::Kill() {
    _completed = false;
    FingerUtils::KillAndClear(tween);
}

void GestureStep::Complete() {
    Kill();
    // Set after `Kill`, which clears it, and before the callbacks, since the chain asks for it
    // from within them.
    _completed = true;
    onCompleteCallbacks.StartCallbacks();
}

void GestureStep::Freeze() {
    finger->Pause();
    tween.Pause();
}

void GestureStep::Update() {
    // Moved before the callbacks run, so that they find the finger at its new place.
    if (followed) finger->Self()->SetPosition(followed->Position());
    onUpdateCallbacks.StartCallbacks();
}

// Here one tween is both the whole step and its movement; a step built as a sequence gives the two
// shares to different tweens.
Tween GestureStep::tParams(const Tween& step) { return WithTiming(WithMovement(step)); }

Tween GestureStep::WithTiming(const Tween& whole) {
    whole.SetLoops(loops, loopType).SetDelay(delay).SetRealTime(unscaledTime);
    whole.OnStart(Runs(onStartCallbacks)).OnStepComplete(Runs(onStepCompleteCallbacks));
    return whole.OnUpdate({this, &GestureStep::Update}).OnComplete({this, &GestureStep::Complete});
}

Tween GestureStep::WithMovement(const Tween& movement) {
    movement.SetEase(ease).SetSpeedBased(speedBased);
    return movement.OnWaypoint({this, [this](int) { onWaypointChangeCallbacks.StartCallbacks(); }});
}

} // namespace MOX_Tutorials
