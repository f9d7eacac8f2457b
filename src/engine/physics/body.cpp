/*
 * Keeps a body's settings within what physics can use, and has it in the simulation only while it
 * is enabled.
 */
#include "engine/physics/body.h"

#include "engine/physics/simulation.h"
#include "engine/scene/fields.h"

namespace engine {

void Body::SetKind(BodyKind kind) {
    _kind = kind;
    if (kind == BodyKind::Static) velocity = _force = Vec2(0);
}

void Body::AddForce(Vec2 force) {
    if (_kind == BodyKind::Dynamic && IsLive()) _force += force;
}

void Body::AddImpulse(Vec2 impulse) {
    // An impulse of 6 on a mass of 2 adds 3 to the velocity. Unlike a force, it also counts while
    // the body is not live.
    if (_kind == BodyKind::Dynamic) velocity += impulse / mass;
}

void Body::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("kind", _kind)("mass", mass)("gravityScale", gravityScale)("velocity", velocity);
    fields("damping", damping)("spinDamping", spinDamping);
}

void Body::WhenLoaded() {
    // AddImpulse divides by the mass.
    if (mass <= 0) throw std::invalid_argument("a body's mass must be above 0");
    if (damping < 0 || spinDamping < 0) throw std::invalid_argument("a body's damping must not be negative");
}

void Body::WhenEnabled() { Simulation::Add(*this); }

void Body::WhenDisabled() { Simulation::Remove(*this); }

} // namespace engine
