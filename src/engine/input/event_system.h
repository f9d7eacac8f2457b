#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The switch of the pointer events. They flow without one; they stop while one is disabled and no other is live.
class EventSystem : public Component {
public:
    /// The first live one, if any.
    static Ref<EventSystem> Current();
    static bool IsSwitchedOff();

    /// The object that has the player's attention, such as the field being typed in. A press elsewhere clears it.
    static Ref<SceneObject> Selected();
    static void Select(const Ref<SceneObject>& object);

    void WhenCreated() override;
    void WhenDestroyed() override;
};

} // namespace engine
