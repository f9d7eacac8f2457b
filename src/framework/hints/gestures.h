#pragma once

#include "engine/animation/tweens.h"
#include "framework/hints/tutorial_primitive.h"

// The kinds of steps in a hint. Unless it is given a duration, one loop of a step lasts as long as its clip.

namespace MOX_Tutorials {

enum class Directions { Up, Down, Left, Right };
enum class RotationType { ClockWise, CounterClockWise };
enum class ZoomType { In, Out };

/// A world point, or where an object is at this moment.
struct Spot {
    Spot(Vec3 worldPoint) : point(worldPoint) {}
    Spot(const Ref<SceneObject>& object) : point(object->Position()) {}

    Vec3 point;
};

/// Spots to pass through. Playing a step without any throws.
struct Way {
    Way(std::initializer_list<Spot> spots);
    Way(std::vector<Vec3> worldPoints) : points(std::move(worldPoints)) {}
    Way(const std::vector<Ref<SceneObject>>& objects);

    std::vector<Vec3> points;
};

class Tap : public Primitive<Tap> {
public:
    Tap() = default;
    explicit Tap(Spot tapPosition, bool scaleWhileTap = false);
    Tap SetParent(const Ref<SceneObject>& parent) const { return Follow(parent); }
};

class DoubleTap : public Primitive<DoubleTap> {
public:
    DoubleTap() = default;
    explicit DoubleTap(Spot tapPosition);
    DoubleTap SetParent(const Ref<SceneObject>& parent) const { return Follow(parent); }
};

class Point : public Primitive<Point> {
public:
    Point() = default;
    explicit Point(Spot pointPosition, Directions pointDirection = Directions::Right);
    Point SetParent(const Ref<SceneObject>& parent) const { return Follow(parent); }
};

class Shake : public Primitive<Shake> {
public:
    Shake() = default;
    explicit Shake(Spot shakePosition);
    Shake SetParent(const Ref<SceneObject>& parent) const { return Follow(parent); }
};

class Wipe : public Primitive<Wipe> {
public:
    Wipe() = default;
    explicit Wipe(Spot cleanPosition);
    Wipe SetParent(const Ref<SceneObject>& parent) const { return Follow(parent); }
};

class Twist : public Primitive<Twist> {
public:
    Twist() = default;
    Twist(Spot twistPosition, RotationType rotationType);
    Twist SetParent(const Ref<SceneObject>& parent) const { return Reparent(parent).Follow(parent); }
};

class Zoom : public Primitive<Zoom> {
public:
    Zoom() = default;
    Zoom(Spot tapPosition, ZoomType zoomType);
    Zoom SetParent(const Ref<SceneObject>& parent) const { return Reparent(parent); }
};

/// Presses anew in every loop. A negative duration is as good as endless.
class TapNHold : public Primitive<TapNHold> {
public:
    TapNHold() = default;
    explicit TapNHold(Spot tapPosition, float duration = -1);
    /// The finger also becomes the object's child whenever this plays.
    TapNHold SetParent(const Ref<SceneObject>& parent) const { return Follow(parent); }
};

/// Moves along a path, pressed down all the while.
class Drag : public Primitive<Drag> {
public:
    Drag() = default;
    Drag(Way dragPositions, float duration, PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Full3D);
    Drag(Spot startPosition, Spot endPosition, float duration, PathType pathType = PathType::Linear,
         PathMode pathMode = PathMode::Full3D)
        : Drag(Way{startPosition, endPosition}, duration, pathType, pathMode) {}
    Drag SetParent(const Ref<SceneObject>& parent) const { return Reparent(parent); }
};

class Swipe : public Primitive<Swipe> {
public:
    /// On the spot, or from one spot to another.
    enum class SwipeType { Position, Interval };

    Swipe() = default;
    Swipe(Spot swipePosition, Directions swipeDirection);
    Swipe(Spot start, Spot end);
};

/// Presses, moves along a path for the duration, and lets go. It tells of its start at the press and at the move.
class DragNDrop : public Primitive<DragNDrop> {
public:
    DragNDrop() = default;
    DragNDrop(Way points, float duration, PathType type = PathType::CatmullRom, PathMode mode = PathMode::Full3D);
    DragNDrop(Spot startPoint, Spot endPoint, float duration, PathType type = PathType::CatmullRom,
              PathMode mode = PathMode::Full3D)
        : DragNDrop(Way{startPoint, endPoint}, duration, type, mode) {}
    DragNDrop SetPathType(PathType type) const;
    DragNDrop SetPathMode(PathMode mode) const;
};

} // namespace MOX_Tutorials
