#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "framework/core/mox.h"

namespace MOX {

/// Moves a number or a vector at constant speed, and reports it once a frame. It is started or awaited as a routine,
/// which takes a copy of it:
///
///     StartRoutine(DoSmoothInstruction(0, 1, 0.5f, {this, &Panel::SetAlpha}).SetUnscaleTime(true));
class DoSmoothInstruction {
public:
    DoSmoothInstruction(float current, float target, float duration, Handler<float> onChange);
    DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Handler<Vec3> onChange);

    /// For the end of the last pass; not for a routine that is stopped.
    DoSmoothInstruction& OnComplete(Action action);
    DoSmoothInstruction& SetUnscaleTime(bool unscale);
    /// That many passes in all; a negative count never ends. With `likeYoyo` each pass goes back the way it came.
    DoSmoothInstruction& SetLoop(int loopCount = -1, bool likeYoyo = false);
    /// Runs from the target to the start.
    DoSmoothInstruction& From();

    operator Routine() const { return Run(*this); }

private:
    static Routine Run(DoSmoothInstruction instruction);
    /// False after the last one.
    bool Step();
    void Move();
    void BeginNextPass();

    /// A number is kept in x.
    Vec3 startValue, current, target;
    /// Units a second.
    float multiplier = 0;
    bool likeVector = true, unscaledTime = false;
    /// The passes after this one.
    int loopCount = 0;
    bool likeYoyo = false;
    Event<> complete;
    Handler<float> changeFloat;
    Handler<Vec3> changeVector;
};

} // namespace MOX
