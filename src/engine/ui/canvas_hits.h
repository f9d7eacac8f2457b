#pragma once

#include "engine/input/pointer_events.h"

namespace engine {

/// Offers the graphics of the live canvases to the finger, from the last painted to the first.
class CanvasHits final : public HitSource {
public:
    Ref<SceneObject> HitAt(Vec2 screenPoint) const override;
    /// That of its own graphic; if that takes no hits, the box around those below it.
    std::optional<Rect> ScreenArea(const Ref<SceneObject>& object) const override;
    bool Reacts(const Ref<SceneObject>& object) const override;
};

} // namespace engine
