#pragma once

#include "engine/animation/tween.h"
#include "framework/hints/callback_list.h"
#include "framework/hints/finger.h"

namespace MOX_Tutorials {

/// The state behind a gesture; private to this folder. Whatever runs callbacks does so last, as they may destroy it.
class GestureStep : public Tracked {
public:
    ~GestureStep() override { Kill(); }

    CallbackList onStartCallbacks, onCompleteCallbacks, onStepCompleteCallbacks, onPauseCallbacks, onUpdateCallbacks,
        onWaypointChangeCallbacks;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float delay = 0;
    Ease ease = Ease::Linear;
    bool speedBased = false, unscaledTime = false;
    Ref<Finger> finger;
    /// What the finger rides on, for as long as that exists.
    Ref<SceneObject> followed;

    void Play();
    void Kill();
    /// Freezes the clip; the step still ends on time.
    virtual void Pause() { finger->Pause(); }
    void Complete();
    /// Whether it has completed, and has been neither killed nor played since.
    bool IsCompleted() const { return _completed; }

protected:
    virtual void DefineAnimation() = 0;
    /// Places the finger, and answers with the step's tween.
    virtual Tween CreateTweens() = 0;

    /// Gives a tween all the settings and callbacks.
    Tween tParams(const Tween& step);
    /// The share of them that is for the step as a whole, and the share that is for its movement.
    Tween WithTiming(const Tween& whole);
    Tween WithMovement(const Tween& movement);
    Action Runs(const CallbackList& list) {
        return {this, [&list] { list.StartCallbacks(); }};
    }
    /// Pauses the tween as well as the clip.
    void Freeze();

private:
    void Update();

    Tween tween;
    bool _completed = false;
};

} // namespace MOX_Tutorials
