#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// One finger's gesture, as it stands at an event. Points are pixels from the lower left.
struct PointerEvent {
    std::int64_t finger = 0;
    Vec2 position{0};
    /// The way since the last frame; at the first step of a drag, the whole way since the press.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The frontmost target under the finger now.
    Ref<SceneObject> hit;
    /// What the finger drags, once the drag has begun.
    Ref<SceneObject> dragged;
    /// The gesture was broken off: the finger did not lift.
    bool cancelled = false;
};

// A component hears an event by deriving from its listener. The event goes to the nearest object, from the one that
// was hit upwards, on which a live component listens for it; there all that listen hear it. A lifting finger gives
// up, click, drop, drag end and exit, in this order.

/// Down and up go to one object: the nearest that listens for either.
struct PointerDownListener {
    virtual void WhenPointerDown(const PointerEvent& event) = 0;
};

/// For what was pressed, wherever the finger lifts; earlier if the finger begins to drag another object.
struct PointerUpListener {
    virtual void WhenPointerUp(const PointerEvent& event) = 0;
};

/// Pressed and released on the same object, without dragging another in between.
struct ClickListener {
    virtual void WhenClicked(const PointerEvent& event) = 0;
};

/// The three drag events go to one object: the nearest that listens for any of them.
struct DragBeginListener {
    virtual void WhenDragBegins(const PointerEvent& event) = 0;
};

/// In every frame in which the finger has moved.
struct DragListener {
    virtual void WhenDragged(const PointerEvent& event) = 0;
};

struct DragEndListener {
    virtual void WhenDragEnds(const PointerEvent& event) = 0;
};

/// For what lies under a dragging finger when it lifts.
struct DropListener {
    virtual void WhenDroppedOn(const PointerEvent& event) = 0;
};

/// A finger lands on, or slides onto, this object or anything below it. Every ancestor hears of it too.
struct PointerEnterListener {
    virtual void WhenPointerEnters(const PointerEvent& event) = 0;
};

struct PointerExitListener {
    virtual void WhenPointerExits(const PointerEvent& event) = 0;
};

/// A facility whose objects a finger can hit.
class HitSource {
public:
    virtual ~HitSource() = default;

    /// Its frontmost object at that point, if any.
    virtual Ref<SceneObject> HitAt(Vec2 screenPoint) const = 0;
    /// The box around the object's touch area, in pixels; nothing if it has none here.
    virtual std::optional<Rect> ScreenArea(const Ref<SceneObject>& object) const = 0;
    /// Whether touching the object would do anything. By default: whether it listens for a press, click or drag.
    virtual bool Reacts(const Ref<SceneObject>& object) const;
};

/// The interface hides the world from the finger.
enum class HitLayer { Interface, World };

/// Turns fingers into events. The mouse counts only while its button is held.
class PointerEvents {
public:
    /// Each layer has one source, which must last.
    static void SetSource(HitLayer layer, const HitSource& source);

    /// The frontmost target of all layers.
    static Ref<SceneObject> HitAt(Vec2 screenPoint);
    /// Whether that finger is over anything of the interface that takes hits, in this frame.
    static bool IsOverInterface(std::int64_t finger);

    /// The part of the screen in which the object can be touched.
    static std::optional<Rect> TouchArea(const Ref<SceneObject>& object);
    /// The objects that would now react to a finger, in hierarchy order: on the screen, and not covered.
    static std::vector<Ref<SceneObject>> ReactingObjects();

    /// For the frame loop.
    static void Deliver();
};

} // namespace engine
