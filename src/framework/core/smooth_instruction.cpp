/*
 * Runs a value to its target at constant speed, one Step a frame, until its passes are used up.
 * Run works on its own copy, so setters must be called before the conversion to a routine. Each
 * Step moves, reports, tests for arrival, and then ends the run or prepares the next pass.
 */
#include "framework/core/smooth_instruction.h"

#include "engine/core/clock.h"
#include "framework/core/utils.h"

namespace MOX {

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration, Handler<float> onChange)
    : DoSmoothInstruction(Vec3(current, 0, 0), Vec3(target, 0, 0), duration, nullptr) {
    likeVector = false;
    changeFloat = std::move(onChange);
}

DoSmoothInstruction::DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Handler<Vec3> onChange)
    : startValue(current), current(duration > 0 ? current : target), target(target),
      multiplier(duration > 0 ? Utils::CalcMultiplier(current, target, duration) : 0),
      changeVector(std::move(onChange)) {}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action action) {
    complete += std::move(action);
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
    unscaledTime = unscale;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool likeYoyo) {
    // Counts the passes after the first: 3 becomes 2, and 0 still gives one pass.
    this->loopCount = loopCount > 0 ? loopCount - 1 : loopCount;
    this->likeYoyo = likeYoyo;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
    std::swap(current, target);
    return *this;
}

Routine DoSmoothInstruction::Run(DoSmoothInstruction instruction) {
    while (instruction.Step()) co_await NextFrame();
    instruction.complete();
}

bool DoSmoothInstruction::Step() {
    constexpr float kArrivedSquared = 9.99999944e-11f;
    Move();
    changeFloat(current.x);
    changeVector(current);
    // The value is reported before this test, so handlers see the end of a pass before a restart
    // or complete.
    if (glm::dot(target - current, target - current) >= kArrivedSquared) return true;
    if (loopCount == 0) return false;
    BeginNextPass();
    return true;
}

void DoSmoothInstruction::Move() {
    const float way = (unscaledTime ? Clock::RealDelta() : Clock::Delta()) * multiplier;
    if (multiplier == 0)
        current = target; // a pass without a duration, which would otherwise never arrive
    else if (likeVector)
        current = MoveTowards(current, target, way);
    else
        current.x = MoveTowards(current.x, target.x, way);
}

void DoSmoothInstruction::BeginNextPass() {
    // After 0 to 10 the value stays at 10 and the swap makes 0 the new target.
    if (likeYoyo)
        std::swap(startValue, target);
    else
        current = startValue;
    // A negative count is left alone, so it never reaches the 0 that ends Step.
    if (loopCount > 0) --loopCount;
}

} // namespace MOX
