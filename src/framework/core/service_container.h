#pragma once

#include "engine/ui/ui_rect.h"
#include "framework/core/mox.h"

namespace MOX {

/// The one object that carries the services' agents from scene to scene, and its overlay canvas.
/// Each is made when it is first needed.
class ServiceContainer {
public:
    static constexpr int kSortingOrder = 32766;

    static Ref<SceneObject> gameObject();
    static Ref<UiRect> canvas();
    /// Does not make the container.
    static bool IsContainer(const Ref<Object>& object) { return object && object == container; }

    template <class T>
    static Ref<T> AddComponent() {
        return gameObject()->AddComponent<T>();
    }
    template <class T>
    static Ref<T> AddComponentUI() {
        return canvas()->Self()->AddComponent<T>();
    }

    static Ref<SceneObject> Instantiate(const Ref<SceneObject>& original);
    /// With `add_beginning` the copy is drawn below all else on the canvas.
    static Ref<SceneObject> InstantiateUI(const Ref<SceneObject>& original, bool add_beginning = false);

private:
    static inline Ref<SceneObject> container;
    static inline Ref<UiRect> canvas_container;
};

} // namespace MOX
