#pragma once

#include "engine/input/pointer_events.h"

namespace game {

using namespace engine;

/// Lets a finger drag its object by the point at which it took hold.
class MovableObject : public Component, public DragBeginListener, public DragListener, public DragEndListener {
public:
    bool isDragging = false;

    void WhenDragBegins(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;
    void WhenDragEnds(const PointerEvent&) override { isDragging = false; }

private:
    /// At the depth that the object had when the drag began.
    Vec3 FingerInWorld(const PointerEvent& event) const;

    Vec3 _screenPoint{0}, _offset{0};
};

} // namespace game
