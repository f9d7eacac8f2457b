#pragma once

#include "engine/core/handler.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A behaviour or a look, placed on a scene object. The engine calls its steps and logs what they throw.
class Component : public Object {
public:
    /// The object that this sits on.
    const Ref<SceneObject>& Self() const { return _self; }
    const std::string& Name() const override { return _self->Name(); }
    const TypeInfo& Type() const { return *_type; }

    /// Its own switch, whatever its object's state.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: between `WhenEnabled` and `WhenDisabled`.
    bool IsLive() const { return _live; }

    template <class T>
    Ref<T> GetComponent() const {
        return _self->GetComponent<T>();
    }

    /// Runs the first step at once. The routine stops when the object is deactivated or this is destroyed.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutines(std::string_view name) { Routines::Stop(this, name); }
    void StopAllRoutines() { Routines::StopAll(this); }

    /// Calls after seconds of game time, even while disabled or inactive, unless this has been destroyed.
    void CallAfter(float seconds, Action action) { CallRepeating(seconds, 0, std::move(action)); }
    /// At most once a frame. A period of 0 calls only once.
    void CallRepeating(float firstSeconds, float periodSeconds, Action action);
    /// Cancels the waiting calls of that action, or all of them.
    void CancelCalls(const Action& action = {});

    /// All fields of its scene, template or copy have been set. Parents come first; inactive objects and templates
    /// too. Derive state from fields here, and throw to refuse them. Not called for `AddComponent`.
    virtual void WhenLoaded() {}
    /// Once, when its object is first active, whether or not this is enabled.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, after it was first enabled and before its first update.
    virtual void WhenStarted() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void WhenDisabled() {}
    /// Only if it was created. Handles to it and to its object still hold.
    virtual void WhenDestroyed() {}
    /// Its object has a new parent; active or not.
    virtual void WhenParentChanged(Keep /*kept*/) {}

    /// To every created component on an active object.
    virtual void WhenAppPauses(bool /*paused*/) {}
    virtual void WhenAppFocusChanges(bool /*focused*/) {}
    virtual void WhenAppQuits() {}

private:
    friend class SceneObject;
    friend class ComponentSteps;
    friend class TreeBuilder;
    enum class Age : std::uint8_t { Unborn, BeingCreated, Created, Leaving, Left };

    /// Brings the callbacks in line with the switches. Safe to call at any time, also from those callbacks.
    void Settle();
    void SetLive(bool live);
    void TakeLeave();
    void Dismantle() override;

    Ref<SceneObject> _self;
    const TypeInfo* _type = nullptr;
    Age _age = Age::Unborn;
    bool _enabled = true, _live = false, _started = false;
};

/// For the frame loop: the steps of all components.
class ComponentSteps {
public:
    static void StartNewcomers();
    static void FixedUpdate();
    static void Update();
    static void MakeDelayedCalls();
    static void LateUpdate();
    /// Tells every created component on an active object.
    static void Broadcast(const std::function<void(Component&)>& tell);
};

/// A copy of the component's whole object; answers with the component's counterpart in it.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(const Ref<T>& original, Placement&&... placement) {
    const std::vector<Ref<Component>>& siblings = original->Self()->Components();
    const auto index = std::size_t(std::find(siblings.begin(), siblings.end(), original) - siblings.begin());
    const Ref<SceneObject> copy = Instantiate(original->Self(), std::forward<Placement>(placement)...);
    if (!copy) return nullptr;
    const Ref<T> counterpart = index < copy->Components().size() ? copy->Components()[index].template As<T>() : nullptr;
    return counterpart ? counterpart : copy->GetComponent<T>();
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (const Ref<Component>& component : _components)
        if (Ref<T> found = component.As<T>()) return found;
    return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> found;
    for (const Ref<Component>& component : _components)
        if (Ref<T> match = component.As<T>()) found.push_back(match);
    return found;
}

} // namespace engine
