#pragma once

#include <source_location>

#include "framework/core/agent_object.h"

namespace MOX {

/// Runs actions once, in order, on the main thread, during the next frame. It is the one way in for other threads:
/// its static operations are safe there, though only a call on the main thread can make the agent that runs them.
class NextFrameCall : public AgentObject<NextFrameCall> {
public:
    using Caller = std::source_location;

    static void Add(Action action, Caller caller = Caller::current());
    /// Unless an equal action is already waiting.
    static void AddOneTimeCall(Action action, Caller caller = Caller::current());
    static bool Contains(const Action& action);
    /// One save of the settings store, however often it is asked for.
    static void SavePrefs();

    static bool IsMainThread();

    void WhenCreated() override;
    void Update() override;
    void WhenDestroyed() override;

private:
    enum class Repeats { Allowed, Skipped };

    static void Enqueue(Action action, Repeats repeats, Caller caller);
    static void MakeSureOfAgent();
    /// At the very start of a frame, so that nothing runs in the frame that asked for it.
    void TakeQueue();
};

} // namespace MOX
