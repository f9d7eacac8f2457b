#pragma once

#include "engine/scene/component.h"

namespace engine {

enum class BodyKind {
    /// Falls, and is pushed by forces and by solid colliders.
    Dynamic,
    /// Moves by its velocity alone.
    Kinematic,
    /// Stays where it is.
    Static
};

/// Lets physics move its object, with the colliders on it and below it. Its weight sits at the object's position.
/// To put it elsewhere, move or turn the object: it goes on from there with the velocity that it had.
class Body : public Component {
public:
    float mass = 1;
    float gravityScale = 1;
    float damping = 0;
    /// With much less, round things in a pile never stop rolling.
    float spinDamping = 2;
    /// World units a second.
    Vec2 velocity{0};

    BodyKind Kind() const { return _kind; }
    /// Becoming static stops it.
    void SetKind(BodyKind kind);

    /// Pushes a dynamic body for the length of the next fixed step.
    void AddForce(Vec2 force);
    /// Changes a dynamic body's velocity at once.
    void AddImpulse(Vec2 impulse);

    void Describe(Fields& fields) override;
    void WhenLoaded() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class SimulatedBody;

    BodyKind _kind = BodyKind::Dynamic;
    Vec2 _force{0};
};

} // namespace engine
