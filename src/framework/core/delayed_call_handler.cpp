/*
 * Turns "call this later" into routines run by `CoroutineHandler`, or into a `NextFrameCall` when
 * the time is too short to wait for. The public methods differ in their clock, repetition and
 * checks, and meet in `Schedule`.
 */
#include "framework/core/delayed_call_handler.h"

#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"

namespace MOX {
namespace {

RoutineHandle Schedule(Action callback, float seconds, bool repeating, bool realtime, bool undestroyable) {
    // The flag is inverted on the way: `Start` asks whether to bind to the scene, so an
    // undestroyable call passes false and gets the lasting host.
    return CoroutineHandler::Start(CoroutineHandler::Wait(seconds, std::move(callback), repeating, realtime),
                                   !undestroyable);
}

void RequireCallback(const Action& callback) {
    if (callback == Action()) throw std::invalid_argument("callback cannot be empty");
}

} // namespace

RoutineHandle DelayedCallHandler::DelayedCall(Action callback, float t, bool undestroyable) {
    return Schedule(std::move(callback), t, /*repeating=*/false, /*realtime=*/true, undestroyable);
}

RoutineHandle DelayedCallHandler::DelayedCallScaled(Action callback, float t, bool undestroyable) {
    return Schedule(std::move(callback), t, /*repeating=*/false, /*realtime=*/false, undestroyable);
}

RoutineHandle DelayedCallHandler::Invoke(const void*, Action callback, float time, bool realtime, bool undestroyable) {
    RequireCallback(callback);
    // With a frame of 0.016 s, a time of 0.02 is scheduled, while 0.01, zero or a negative time
    // goes to the next frame and returns an empty handle.
    if (time >= Clock::Delta())
        return Schedule(std::move(callback), time, /*repeating=*/false, realtime, undestroyable);
    NextFrameCall::Add(std::move(callback));
    return {};
}

RoutineHandle DelayedCallHandler::InvokeRepeating(const void*, Action callback, float repeat_rate, bool realtime,
                                                  bool undestroyable) {
    RequireCallback(callback);
    if (repeat_rate <= 0) throw std::invalid_argument("repeat_rate cannot be zero");
    return Schedule(std::move(callback), repeat_rate, /*repeating=*/true, realtime, undestroyable);
}

void DelayedCallHandler::StopDelayedCall(const RoutineHandle& handle) { CoroutineHandler::Stop(handle); }

} // namespace MOX
