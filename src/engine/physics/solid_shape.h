#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/simulated_body.h"

namespace engine {

/// A solid collider's fixtures in Box2D: on the body that carries it, or on a static one of its own.
/// For this folder only.
class SolidShape {
public:
    SolidShape(Collider& collider, SimulatedBody* carrier, b2World& world);
    SolidShape(const SolidShape&) = delete;
    SolidShape& operator=(const SolidShape&) = delete;
    ~SolidShape();

    static Collider& ColliderOf(b2Fixture& fixture);
    const SimulatedBody* Carrier() const { return _carrier; }

    /// Catches up with the collider. True if it has changed in a way that resting bodies must notice.
    bool FollowCollider();

private:
    bool MoveOwnBody(Vec2 position, float radians);
    void Rebuild();
    void AddConvex(const std::vector<Vec2>& corners);
    void AddStroke(Vec2 from, Vec2 to);
    void AddFixture(const b2Shape& shape);

    Collider& _collider;
    SimulatedBody* _carrier;
    b2Body* _body;
    std::vector<b2Fixture*> _fixtures;
    /// Both as seen from the body.
    Figure _built, _wanted;
};

} // namespace engine
