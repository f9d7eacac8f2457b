#pragma once

#include "engine/scene/component.h"

namespace engine {

/// `GetComponent` for the walks of every frame: a final class is told by its type alone. Not to be kept.
template <class T>
T* Find(const SceneObject& object) {
    for (const Ref<Component>& component : object.Components()) {
        if constexpr (std::is_final_v<T>) {
            if (&component->Type() == &kTypeOf<T>) return static_cast<T*>(component.Get());
        } else if (T* found = dynamic_cast<T*>(component.Get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* FindLive(const SceneObject& object) {
    T* found = Find<T>(object);
    return found && found->IsLive() ? found : nullptr;
}

} // namespace engine
