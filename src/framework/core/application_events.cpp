/*
 * Turns application callbacks and screen flips into events. The handlers sit in Signals and
 * Orientation, outside the agents, and subscribing makes the agent that feeds them.
 * ApplicationEventAgent passes callbacks straight on, while OrientationMonitor compares the screen
 * with its record at each Update and is switched off when its last handler leaves.
 */
#include "framework/core/application_events.h"

#include "engine/core/lasting.h"
#include "engine/core/screen.h"
#include "engine/storage/settings_store.h"

namespace MOX {
namespace {

struct Signals {
    SafeEvent<Handler<bool>> applicationPause, applicationFocus;
    SafeEvent<Action> applicationQuit;
};

struct Orientation {
    SafeEvent<Action> changed;
};

// A square screen counts as landscape.
bool IsScreenLandscape() { return Screen::Width() >= Screen::Height(); }

bool MayTurnBothWays() {
    const Screen::AutoRotation& may = Screen::autoRotation;
    return (may.landscapeLeft || may.landscapeRight) && (may.portrait || may.portraitUpsideDown);
}

} // namespace

template <auto Signal, class... Args>
EventAccessor<Args...> ApplicationEventAgent::Access() {
    const auto subscribe = [](const Handler<Args...>& handler) {
        CheckAgent();
        Lasting<Signals>().*Signal += handler;
    };
    return {subscribe, [](const Handler<Args...>& handler) { Lasting<Signals>().*Signal -= handler; }};
}

EventAccessor<bool> ApplicationEventAgent::OnPause() { return Access<&Signals::applicationPause, bool>(); }

EventAccessor<bool> ApplicationEventAgent::OnFocus() { return Access<&Signals::applicationFocus, bool>(); }

EventAccessor<> ApplicationEventAgent::OnQuit() { return Access<&Signals::applicationQuit>(); }

void ApplicationEventAgent::WhenAppPauses(bool paused) { Lasting<Signals>().applicationPause.Invoke(paused); }

void ApplicationEventAgent::WhenAppFocusChanges(bool focused) { Lasting<Signals>().applicationFocus.Invoke(focused); }

void ApplicationEventAgent::WhenAppQuits() {
    Lasting<Signals>().applicationQuit.Invoke();
    // Comes after the handlers, so that settings they write on quitting are saved too.
    SettingsStore::Save();
}

EventAccessor<> OrientationMonitor::OnOrientationChanged() { return {&Subscribe, &Unsubscribe}; }

bool OrientationMonitor::IsLandscape() {
    CheckAgent();
    return agent->landscape;
}

void OrientationMonitor::WhenCreated() {
    AgentObject::WhenCreated();
    // Starts from the real screen, or the first Update could report a flip that never happened.
    landscape = IsScreenLandscape();
}

void OrientationMonitor::Update() {
    SafeEvent<Action>& changed = Lasting<Orientation>().changed;
    // IsLandscape can make the agent with nobody listening; the record then stays as it was.
    if (!changed || landscape == IsScreenLandscape()) return;
    // Changed before the event, so a handler that asks IsLandscape gets the new side.
    landscape = !landscape;
    changed.Invoke();
}

void OrientationMonitor::Subscribe(const Action& handler) {
    if (!MayTurnBothWays()) return;
    CheckAgent();
    // Wakes an agent that Unsubscribe had switched off.
    if (agent) agent->SetEnabled(true);
    Lasting<Orientation>().changed += handler;
}

void OrientationMonitor::Unsubscribe(const Action& handler) {
    if (!(Lasting<Orientation>().changed -= handler) && agent) agent->SetEnabled(false);
}

} // namespace MOX
