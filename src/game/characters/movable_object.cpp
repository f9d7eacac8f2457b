/*
 * Keeps the object at a fixed distance from the finger during a drag, by storing its screen depth
 * and its offset at the start and using both for each move.
 */
#include "game/characters/movable_object.h"

#include "engine/render/camera.h"

namespace game {

void MovableObject::WhenDragBegins(const PointerEvent& event) {
    isDragging = true;
    // Must be set before the offset, since FingerInWorld reads this depth.
    _screenPoint = Camera::Main()->WorldToScreen(Self()->Position());
    _offset = Self()->Position() - FingerInWorld(event);
}

void MovableObject::WhenDragged(const PointerEvent& event) { Self()->SetPosition(FingerInWorld(event) + _offset); }

Vec3 MovableObject::FingerInWorld(const PointerEvent& event) const {
    return Camera::Main()->ScreenToWorld(Vec3(event.position, _screenPoint.z));
}

} // namespace game
