/*
 * Turns the switches of a component and its object into callbacks, and drives the steps of the
 * frame. Settle weighs the switches against the age, SetLive then joins or leaves the shared
 * rosters and tells the component, and ComponentSteps walks those rosters. Callbacks may
 * themselves enable, disable or destroy, so Settle and SetLive store the new state before they
 * call out.
 */
#include "engine/scene/component.h"

#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/core/live_list.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

struct DelayedCall {
    Owner owner;
    Action action;
    double time;
    float period;
};

struct Rosters {
    std::vector<Ref<Component>> newcomers;
    LiveList<Component> fixedUpdates, updates, lateUpdates;
    std::vector<DelayedCall> calls;
};

void Run(Component& component, void (Component::*step)()) {
    Guard(component.Type().name, [&] { (component.*step)(); });
}

} // namespace

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Until creation is over only the flag is stored, and the Settle that creates the component
    // reads it afterwards. One that disables itself in WhenCreated gets no WhenEnabled until it is
    // enabled again.
    if (_age == Age::Created) Settle();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    if (_self->IsActive()) return Routines::Start(this, std::move(routine), name);
    Log::Error(fmt::format("{} cannot start a routine: \"{}\" is inactive", _type->name, Name()));
    return {};
}

void Component::CallRepeating(float firstSeconds, float periodSeconds, Action action) {
    Lasting<Rosters>().calls.push_back({this, std::move(action), Clock::Now() + firstSeconds, periodSeconds});
}

void Component::CancelCalls(const Action& action) {
    // Entries are emptied, not erased, because MakeDelayedCalls may be walking this list by index;
    // it sweeps them out at its end.
    for (DelayedCall& call : Lasting<Rosters>().calls)
        if (call.owner == Owner(this) && (!action || call.action == action)) call.action = nullptr;
}

void Component::Settle() {
    if (_age == Age::Unborn && _self->IsActive()) {
        _age = Age::BeingCreated;
        Run(*this, &Component::WhenCreated);
        // WhenCreated may have destroyed the component, whose age is then past Created and must
        // stay there.
        if (_age == Age::BeingCreated) _age = Age::Created;
    }
    if (_age >= Age::Leaving) return;
    if (!_self->IsActive()) StopAllRoutines();
    if (_age == Age::Created) SetLive(_enabled && _self->IsActive());
}

void Component::SetLive(bool live) {
    if (_live == live) return;
    _live = live;
    Rosters& rosters = Lasting<Rosters>();
    const auto joinOrLeave = live ? &LiveList<Component>::Add : &LiveList<Component>::Remove;
    if (_type->fixedUpdates) (rosters.fixedUpdates.*joinOrLeave)(this);
    if (_type->updates) (rosters.updates.*joinOrLeave)(this);
    if (_type->lateUpdates) (rosters.lateUpdates.*joinOrLeave)(this);
    // Switching off and on again before the start lists it twice; _started keeps the second entry
    // from starting it again.
    if (live && !_started) rosters.newcomers.emplace_back(this);
    Run(*this, live ? &Component::WhenEnabled : &Component::WhenDisabled);
}

// If `WhenDisabled` destroys the object, this is entered again, and the inner call tells of the end while handles hold.
void Component::TakeLeave() {
    // One that was never created goes straight to Left, which is why it gets no WhenDestroyed.
    _age = _age == Age::Unborn || _age == Age::Left ? Age::Left : Age::Leaving;
    SetLive(false);
    if (std::exchange(_age, Age::Left) == Age::Leaving) Run(*this, &Component::WhenDestroyed);
}

void Component::Dismantle() {
    TakeLeave();
    if (_self) std::erase(_self->_components, this);
    Bury();
}

void ComponentSteps::StartNewcomers() {
    auto& newcomers = Lasting<Rosters>().newcomers;
    // By index: a start may bring more.
    for (std::size_t i = 0; i < newcomers.size(); ++i) {
        Component* component = newcomers[i].Get();
        // One that is not live keeps _started unset, so SetLive lists it again when it next goes
        // live.
        if (component && component->_live && !std::exchange(component->_started, true))
            Run(*component, &Component::WhenStarted);
    }
    newcomers.clear();
}

void ComponentSteps::FixedUpdate() {
    StartNewcomers();
    Lasting<Rosters>().fixedUpdates.ForEach([](Component& each) { Run(each, &Component::FixedUpdate); });
}

void ComponentSteps::Update() {
    StartNewcomers();
    Lasting<Rosters>().updates.ForEach([](Component& each) { Run(each, &Component::Update); });
}

void ComponentSteps::LateUpdate() {
    StartNewcomers();
    Lasting<Rosters>().lateUpdates.ForEach([](Component& each) { Run(each, &Component::LateUpdate); });
}

void ComponentSteps::MakeDelayedCalls() {
    auto& calls = Lasting<Rosters>().calls;
    // The count is taken beforehand, so calls that an action adds wait for the next pass.
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& call = calls[i];
        if (call.owner.IsGone() || !HasReached(Clock::Now(), call.time)) continue;
        // Missed periods are not made up: with a period of 0.5, a call due at 10.0 but made at
        // 10.7 is next due at 10.7, not 10.5.
        call.time = std::max(call.time + call.period, Clock::Now());
        // Taken out of the entry first, since the action may add calls and so move the list's
        // storage from under the reference.
        const Action action = call.period > 0 ? call.action : std::exchange(call.action, nullptr);
        Guard("Delayed call", action);
    }
    std::erase_if(calls, [](const DelayedCall& call) { return call.owner.IsGone() || !call.action; });
}

void ComponentSteps::Broadcast(const std::function<void(Component&)>& tell) {
    for (const Ref<Component>& component : FindAll<Component>())
        if (component && component->_age == Component::Age::Created)
            Guard(component->Type().name, [&] { tell(*component); });
}

} // namespace engine
