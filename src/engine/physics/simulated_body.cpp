/*
 * Carries poses and velocities between a Body's object and its Box2D body. A step runs
 * FollowObject, then Carry for the solid shapes, BeforeStep, the Box2D steps and AfterStep; Show
 * then places the object between the last two poses. The pose last seen on the object is
 * remembered, so that only moves made by others are taken over.
 */
#include "engine/physics/simulated_body.h"

#include <utility>

namespace engine {
namespace {

constexpr float kNudge = 0.003f;
/// Multiples of this angle never point the same way twice.
constexpr float kGoldenAngle = 2.39996f;

b2BodyType TypeOf(BodyKind kind) {
    if (kind == BodyKind::Dynamic) return b2_dynamicBody;
    return kind == BodyKind::Kinematic ? b2_kinematicBody : b2_staticBody;
}

} // namespace

SimulatedBody::SimulatedBody(Body& body, b2World& world) : _body(body) {
    const b2BodyDef definition;
    _counterpart = world.CreateBody(&definition);
}

SimulatedBody::~SimulatedBody() { _counterpart->GetWorld()->DestroyBody(_counterpart); }

bool SimulatedBody::FollowObject() {
    const SceneObject& object = *_body.Self();
    const Vec2 position = object.Position();
    const Quat rotation = object.Rotation();
    // Nothing is remembered at first, so the first call reports a move and a turn and places the
    // Box2D body.
    const bool moved = std::exchange(_objectPosition, position) != position;
    const bool turned = std::exchange(_objectRotation, rotation) != rotation;
    if (moved) {
        // All three poses jump together, or Show would slide the object along from its old place.
        _before.position = _after.position = _shown.position = position;
        _justPlaced = true;
    }
    if (turned) {
        _before.radians = _after.radians = _shown.radians = object.Angle() * kRadiansPerDegree;
        _flip = RotationZ(-object.Angle()) * rotation;
    }
    if (!moved && !turned) return false;
    _counterpart->SetTransform(ToBox2d(_after.position), _after.radians);
    _counterpart->SetAwake(true);
    return true;
}

void SimulatedBody::BeforeStep(unsigned serial) {
    _counterpart->SetType(TypeOf(_body.Kind()));
    // Whatever its shapes, it turns like a disc that holds them.
    const b2MassData weight{_body.mass, b2Vec2_zero, _body.mass * _reach * _reach / 2};
    // Set after SetType, which recomputes the mass when the type changes. A mass of 2 and a reach
    // of 3 give an inertia of 2 * 9 / 2 = 9.
    _counterpart->SetMassData(&weight);
    _counterpart->SetGravityScale(_body.gravityScale);
    _counterpart->SetLinearDamping(_body.damping);
    _counterpart->SetAngularDamping(_body.spinDamping);
    _counterpart->SetLinearVelocity(ToBox2d(_body.velocity));
    if (_body.Kind() == BodyKind::Kinematic) _counterpart->SetAngularVelocity(0);
    // Even a zero force would wake a resting body here.
    if (_body._force != Vec2(0)) _counterpart->ApplyForceToCenter(ToBox2d(_body._force), /*wake=*/true);
    if (std::exchange(_justPlaced, false) && _reach > 0 && _body.Kind() == BodyKind::Dynamic) Nudge(serial);
}

// Circles put on one exact spot would never part, and those on one exact vertical would stay a column.
void SimulatedBody::Nudge(unsigned serial) {
    const float angle = float(serial % 1024) * kGoldenAngle;
    _counterpart->SetTransform(ToBox2d(_after.position + kNudge * Vec2(std::cos(angle), std::sin(angle))),
                               _after.radians);
}

void SimulatedBody::AfterStep() {
    _body.velocity = FromBox2d(_counterpart->GetLinearVelocity());
    _body._force = Vec2(0);
    _before = std::exchange(_after, {FromBox2d(_counterpart->GetPosition()), _counterpart->GetAngle()});
    // Starts afresh, so that colliders that have left stop counting; Carry can raise it again
    // before the next BeforeStep.
    _reach = 0;
    Show(1);
}

void SimulatedBody::Show(float share) {
    const Pose pose{Lerp(_before.position, _after.position, share), Lerp(_before.radians, _after.radians, share)};
    if (pose == _shown) return;
    SceneObject& object = *_body.Self();
    object.SetPosition({pose.position, object.Position().z});
    if (pose.radians != _shown.radians) object.SetRotation(RotationZ(pose.radians / kRadiansPerDegree) * _flip);
    _shown = pose;
    // Reads back what was just set, so that FollowObject does not mistake it for a move by the
    // game.
    _objectPosition = object.Position();
    _objectRotation = object.Rotation();
}

} // namespace engine
