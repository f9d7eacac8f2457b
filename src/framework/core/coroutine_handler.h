#pragma once

#include <variant>

#include "engine/core/clock.h"
#include "framework/core/agent_object.h"

namespace MOX {

/// Hosts routines for code that has no scene object: for good, or until the active scene goes.
class CoroutineHandler : public AgentObject<CoroutineHandler> {
public:
    /// The host that ends with its scene.
    class ForThisScene : public Component {};

    /// Real seconds, counted from the moment it is made or rewound.
    struct WaitRealtime {
        explicit WaitRealtime(float delay) : delay(delay) { Rewind(); }

        void Rewind() { waitTime = Clock::RealNow() + delay; }
        engine::Wait ToWait() const {
            return Until([end = waitTime] { return HasReached(Clock::RealNow(), end); });
        }

        float delay;
        double waitTime = 0;
    };

    using Instruction = std::variant<engine::Wait, WaitRealtime, RoutineHandle, Routine>;

    /// A routine that waits for the instruction, never for no time at all, and calls back; once, or again and again.
    /// It ends with the callback's owner.
    static Routine Wait(Instruction instruction, Action callback, bool repeating);
    static Routine Wait(float delay, Action callback, bool repeating, bool realtime);
    [[deprecated("Use Wait.")]] static Routine InstructionCallback(Instruction instruction, Action callback,
                                                                   bool repeating) {
        return Wait(std::move(instruction), std::move(callback), repeating);
    }

    static RoutineHandle Start(Routine routine, bool bindOnScene = false);
    /// Unlike a plain routine, this is bound to the scene unless told otherwise.
    static RoutineHandle Start(Instruction instruction, Action callback, bool bindOnScene = true,
                               bool repeating = false);
    static RoutineHandle StartOnScene(Routine routine) { return Start(std::move(routine), true); }

    static void Stop(const RoutineHandle& handle) { handle.Stop(); }
    static void StopAllOnScene();

private:
    static Ref<Component> Host(bool bindOnScene);

    static inline Ref<ForThisScene> _sceneHost;
};

namespace CoroutineExtensions {

inline void Kill(const RoutineHandle& handle) { CoroutineHandler::Stop(handle); }
/// Calls `complete` once that routine has ended.
inline RoutineHandle OnComplete(const RoutineHandle& handle, Action complete, bool bindOnScene = true) {
    return CoroutineHandler::Start(handle, std::move(complete), bindOnScene);
}

} // namespace CoroutineExtensions
} // namespace MOX
