#pragma once

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "framework/core/service_container.h"

namespace MOX {

/// The side of a service that needs frames: one component of type `T`, on the service container.
/// A subclass with a `WhenCreated` of its own calls this one first.
template <class T>
class AgentObject : public Component {
public:
    /// Never makes one.
    static Ref<T> Instance() { return agent; }

    /// Refuses the service container.
    static void Destroy(const Ref<Object>& obj, float delay = 0) {
        if (ServiceContainer::IsContainer(obj)) return Log::Error("It is impossible to destroy a service container!");
        engine::Destroy(obj, delay);
    }

    void WhenCreated() override {
        if (!agent) {
            agent = static_cast<T*>(this);
            return;
        }
        SetEnabled(false); // or it would work beside the agent until the frame ends
        Destroy(this);
    }

    void WhenDestroyed() override {
        if (IsAgent()) agent = nullptr;
    }

protected:
    /// False for a second one, which is on its way out.
    bool IsAgent() const { return agent.Get() == this; }

    static void CheckAgent() {
        if (!agent) ServiceContainer::AddComponent<T>();
    }

    /// Makes the agent from a template. False when there is no such template.
    static bool CheckAgent(std::string_view path) {
        return CheckTemplate(path, [](const Ref<SceneObject>& found) { ServiceContainer::Instantiate(found); });
    }

    /// The same, on the service canvas.
    static bool CheckUIAgent(std::string_view path, bool add_beginning = false) {
        return CheckTemplate(
            path, [&](const Ref<SceneObject>& found) { ServiceContainer::InstantiateUI(found, add_beginning); });
    }

    static inline Ref<T> agent;

private:
    static bool CheckTemplate(std::string_view path, auto copy) {
        if (agent) return true;
        const Ref<SceneObject> found = Resources::Load<SceneObject>(path);
        if (found)
            copy(found);
        else
            Log::Warning(fmt::format("{}: Prefab not found to path {}", QualifiedTypeName<T>(), path));
        return bool(found);
    }
};

} // namespace MOX
