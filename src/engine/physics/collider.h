#pragma once

#include "engine/core/live_list.h"
#include "engine/physics/body.h"
#include "engine/physics/figure.h"

namespace engine {

class SpriteRenderer;

/// An area that moves, turns and scales with its object. While it is live, queries and the pointer find it, and
/// unless it is a trigger, dynamic bodies bump into it. It needs no body of its own for any of that.
class Collider : public Component {
public:
    /// It stops nothing, and tells the `TriggerListener`s on its object which colliders touch it.
    bool isTrigger = false;
    /// Shifts the shape, in the object's own units.
    Vec2 offset{0};

    /// False while it is not live.
    bool Contains(Vec2 worldPoint) const;
    /// The upright box around it in the world.
    Rect Bounds() const;
    /// The body that carries it, on its object or the nearest one above; empty if there is none.
    Ref<Body> GetBody() const;
    /// Writes the area that it covers in the world at this moment.
    void Trace(Figure& figure) const;
    /// The same area, good until the next call of any of these.
    const Figure& Traced() const;

    /// The live colliders, in the order in which they were enabled.
    static LiveList<Collider>& All();

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

protected:
    /// Writes the shape in the object's own units.
    virtual void Outline(Figure& figure) const = 0;
    /// What the object's sprite covers, shown or not; with no sprite, a unit square.
    Rect SpriteArea() const;

private:
    friend class SolidShape;

    /// The area as last traced, and the outline and placement that it was traced from. It is traced again as soon as
    /// either differs: that takes in every field, sprite, flip and move that changes the area.
    struct Tracing {
        Figure outline, placed;
        Affine placement;
        Rect bounds;
        bool done = false;
    };
    const Tracing& Current() const;

    mutable Tracing _tracing;
    float _friction = 0.4f;
    /// The share of its speed that a body keeps when it bounces off hard.
    float _bounce = 0;
    mutable Ref<SpriteRenderer> _renderer;
};

/// Stays round: it takes the larger of its object's two scales.
class CircleCollider : public Collider {
public:
    /// With none, it spans the longer side of the object's sprite.
    std::optional<float> radius;

    void Describe(Fields& fields) override;

private:
    void Outline(Figure& figure) const override;
};

class BoxCollider : public Collider {
public:
    /// With none, it covers the object's sprite, whichever that is at the moment.
    std::optional<Vec2> size;

    void Describe(Fields& fields) override;

private:
    void Outline(Figure& figure) const override;
};

/// A filled outline, which may be concave but must not cross itself.
class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points;

    void Describe(Fields& fields) override;
    void WhenLoaded() override;

private:
    void Outline(Figure& figure) const override;
};

/// A thick line with round ends, for the walls of something hollow. Repeat the first point to close it.
class WallCollider : public Collider {
public:
    /// The middle of the line.
    std::vector<Vec2> points;
    float thickness = 0.4f;

    void Describe(Fields& fields) override;
    void WhenLoaded() override;

private:
    void Outline(Figure& figure) const override;
};

// Both kinds of listener are told after a fixed step, while they are live, and may change or destroy anything.

/// For a component on a trigger's object.
class TriggerListener {
public:
    virtual void WhenTriggerEntered(Collider& /*other*/) {}
    /// At every step, from the one in which it entered.
    virtual void WhileInTrigger(Collider& /*other*/) {}
    /// Also when the other was disabled, but not when it was destroyed.
    virtual void WhenTriggerLeft(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// For a component on the object of a solid collider, or of the body that carries it.
class CollisionListener {
public:
    /// The two have begun to touch. At least one of them is carried by a dynamic body.
    virtual void WhenHit(Collider& other) = 0;

protected:
    ~CollisionListener() = default;
};

} // namespace engine
