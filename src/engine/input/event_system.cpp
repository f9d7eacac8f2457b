/*
 * Keeps the event systems that exist and the selected object in shared state, and answers from it.
 */
#include "engine/input/event_system.h"

#include "engine/core/lasting.h"

namespace engine {
namespace {

struct State {
    std::vector<Ref<EventSystem>> systems;
    Ref<SceneObject> selected;
};

} // namespace

Ref<EventSystem> EventSystem::Current() {
    for (const Ref<EventSystem>& system : Lasting<State>().systems)
        if (system->IsLive()) return system;
    return nullptr;
}

bool EventSystem::IsSwitchedOff() {
    const auto& systems = Lasting<State>().systems;
    // False when there is no system at all, since nothing in an empty list is disabled.
    return !Current() && std::any_of(systems.begin(), systems.end(), [](auto& each) { return !each->IsEnabled(); });
}

Ref<SceneObject> EventSystem::Selected() {
    const Ref<SceneObject>& selected = Lasting<State>().selected;
    // An inactive object reads as no selection but stays stored, so it counts again once it is
    // active.
    return selected && selected->IsActive() ? selected : nullptr;
}

void EventSystem::Select(const Ref<SceneObject>& object) { Lasting<State>().selected = object; }

void EventSystem::WhenCreated() { Lasting<State>().systems.emplace_back(this); }

void EventSystem::WhenDestroyed() { std::erase(Lasting<State>().systems, this); }

} // namespace engine
