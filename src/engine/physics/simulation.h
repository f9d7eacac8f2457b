#pragma once

#include <span>

#include "engine/physics/collider.h"

namespace engine {

/// Moves the live bodies with Box2D. For this folder only. It calls no game code, and while there is no body it
/// does nothing. Colliders enter its world only while a dynamic body carries a solid one: until then nothing collides.
class Simulation {
public:
    struct Hit {
        Ref<Collider> first, second;
    };

    static void Add(Body& body);
    static void Remove(const Body& body);
    static void Remove(const Collider& collider);

    /// One fixed step. Answers with the pairs that began to touch, which hold until the next.
    static std::span<const Hit> Step(Vec2 gravity);
    /// Puts the objects at that share of the way from the step before the last to the last.
    static void Show(float share);
};

} // namespace engine
