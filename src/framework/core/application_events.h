#pragma once

#include "framework/core/agent_object.h"
#include "framework/core/safe_event.h"

namespace MOX {

/// The application's own signals as events. Subscribing makes the agent.
class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
public:
    /// True on the way to the background, false on the way back.
    static EventAccessor<bool> OnPause();
    static EventAccessor<bool> OnFocus();
    /// The settings store is saved right after it.
    static EventAccessor<> OnQuit();

    void WhenAppPauses(bool paused) override;
    void WhenAppFocusChanges(bool focused) override;
    void WhenAppQuits() override;

private:
    template <auto Signal, class... Args>
    static EventAccessor<Args...> Access();
};

/// Reports flips between landscape and portrait.
class OrientationMonitor : public AgentObject<OrientationMonitor> {
public:
    /// A subscription is ignored where the screen may not turn both ways.
    static EventAccessor<> OnOrientationChanged();
    /// As last recorded: it is kept up to date only while somebody listens.
    static bool IsLandscape();

    void WhenCreated() override;
    void Update() override;

private:
    static void Subscribe(const Action& handler);
    static void Unsubscribe(const Action& handler);

    bool landscape = true;
};

} // namespace MOX
