#pragma once

#include "engine/scene/component.h"

namespace game {

using namespace engine;

/// Base of a component `T` of which the first live one counts. Once that is destroyed, the next one created does.
template <class T>
class SceneSingleton : public Component {
public:
    /// Empty while there is none.
    static Ref<T> Instance() { return _instance; }

protected:
    /// For `WhenCreated`. False when another holds the slot.
    bool TakeSlot() {
        if (!_instance) _instance = static_cast<T*>(this);
        return _instance.Get() == this;
    }

private:
    static inline Ref<T> _instance;
};

} // namespace game
