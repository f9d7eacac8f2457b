#pragma once

#include "engine/input/pointer_events.h"

namespace engine {

/// Lets fingers hit colliders, as the main camera sees them. The nearest wins, and shields those behind it even if it
/// does not listen; a trigger that does not listen shields nothing. At one depth, one that listens goes first, then
/// the one drawn in front, then the one enabled last.
class ColliderHits : public HitSource {
public:
    Ref<SceneObject> HitAt(Vec2 screenPoint) const override;
    std::optional<Rect> ScreenArea(const Ref<SceneObject>& object) const override;
    /// Also when it only listens for a finger's entering.
    bool Reacts(const Ref<SceneObject>& object) const override;
};

} // namespace engine
