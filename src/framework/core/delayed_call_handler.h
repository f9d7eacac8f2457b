#pragma once

#include "engine/core/handler.h"
#include "engine/core/routine.h"
#include "framework/core/mox.h"

namespace MOX {

/// Calls after a while. An `undestroyable` call outlives the scene; every call ends with its callback's owner.
class DelayedCallHandler {
public:
    /// In real seconds.
    static RoutineHandle DelayedCall(Action callback, float t, bool undestroyable = true);
    /// In game seconds.
    static RoutineHandle DelayedCallScaled(Action callback, float t, bool undestroyable = true);

    /// A time shorter than this frame means the next frame, and gives no handle. `any` only says who calls.
    /// Throws `std::invalid_argument` without a callback.
    static RoutineHandle Invoke(const void* any, Action callback, float time, bool realtime = false,
                                bool undestroyable = false);
    /// First after one period, then until it is stopped. Throws also when the period is not above zero.
    static RoutineHandle InvokeRepeating(const void* any, Action callback, float repeat_rate, bool realtime = false,
                                         bool undestroyable = false);

    static void StopDelayedCall(const RoutineHandle& handle);
};

} // namespace MOX
