/*
 * Keeps the Box2D fixtures of one solid collider in step with its outline. FollowCollider traces
 * the collider, brings the outline into the space of the body that holds it and calls Rebuild only
 * when it has changed. Filled outlines become convex polygons, lines become edges and points
 * become circles.
 */
#include "engine/physics/solid_shape.h"

#include <array>
#include <bit>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/convex_pieces.h"

namespace engine {
namespace {

/// Box2D asserts on anything thinner, so that is left out.
constexpr float kThinnest = 0.01f;
/// A smaller change of shape is rounding, and not worth the loss of the contacts.
constexpr float kSameShape = 0.002f;
/// Slower hits do not bounce, or a pile under strong gravity would tremble.
constexpr float kSlowestBounce = 5;

bool AreAlike(const Figure& a, const Figure& b) {
    const auto near = [](Vec2 p, Vec2 q) { return glm::distance(p, q) < kSameShape; };
    return std::abs(a.radius - b.radius) < kSameShape &&
           std::equal(a.points.begin(), a.points.end(), b.points.begin(), b.points.end(), near);
}

// The farthest point counts with the radius: (3, 4) with a radius of 1 reaches 6.
float Reach(const Figure& figure) {
    float reach = 0;
    for (const Vec2& point : figure.points) reach = std::max(reach, glm::length(point) + figure.radius);
    return reach;
}

bool IsTooThin(const std::vector<Vec2>& corners) {
    float perimeter = 0;
    for (std::size_t i = 0; i < corners.size(); ++i)
        perimeter += glm::distance(corners[i], corners[(i + 1) % corners.size()]);
    // For a long strip, twice the area over the perimeter is about its width. A strip of 1 by
    // 0.005 gives 0.01 against 0.0201 and is too thin; 1 by 0.02 gives 0.04 against 0.0204 and
    // stays.
    return 2 * std::abs(SignedArea(corners)) <= kThinnest * perimeter;
}

} // namespace

SolidShape::SolidShape(Collider& collider, SimulatedBody* carrier, b2World& world)
    : _collider(collider), _carrier(carrier) {
    const b2BodyDef scenery;
    _body = carrier ? &carrier->Counterpart() : world.CreateBody(&scenery);
}

SolidShape::~SolidShape() {
    for (b2Fixture* fixture : _fixtures) _body->DestroyFixture(fixture);
    // A carrier's body belongs to the SimulatedBody and stays; the one made for scenery goes with
    // its shape.
    if (!_carrier) _body->GetWorld()->DestroyBody(_body);
}

Collider& SolidShape::ColliderOf(b2Fixture& fixture) {
    return *std::bit_cast<Collider*>(fixture.GetUserData().pointer);
}

bool SolidShape::FollowCollider() {
    const SceneObject& anchor = _carrier ? *_carrier->Source().Self() : *_collider.Self();
    const Vec2 position = anchor.Position();
    const float degrees = anchor.Angle();
    const bool moved = !_carrier && MoveOwnBody(position, degrees * kRadiansPerDegree);

    _collider.Trace(_wanted);
    // Undoes the anchor's pose, so a collider that moves along with its body keeps the same
    // outline, and with it its fixtures and contacts.
    _wanted.Place(Affine::From(position, degrees).Inverse());
    const bool reshaped = !AreAlike(_built, _wanted);
    if (reshaped) Rebuild();
    // Reported on each call, even without a rebuild, since AfterStep sets the reach back to 0.
    if (_carrier && !_fixtures.empty()) _carrier->Carry(Reach(_built));
    return moved || reshaped;
}

bool SolidShape::MoveOwnBody(Vec2 position, float radians) {
    // True makes the world wake its bodies, so an unmoved one must answer false or nothing would
    // come to rest.
    if (position == FromBox2d(_body->GetPosition()) && radians == _body->GetAngle()) return false;
    _body->SetTransform(ToBox2d(position), radians);
    return true;
}

void SolidShape::Rebuild() {
    for (b2Fixture* fixture : _fixtures) _body->DestroyFixture(fixture);
    _fixtures.clear();
    _built = _wanted;
    const std::vector<Vec2>& points = _built.points;
    if (_built.filled)
        for (const std::vector<Vec2>& piece : ConvexPieces(points, b2_maxPolygonVertices)) AddConvex(piece);
    else if (points.size() == 1)
        AddStroke(points.front(), points.front());
    else
        for (std::size_t i = 1; i < points.size(); ++i) AddStroke(points[i - 1], points[i]);
}

void SolidShape::AddConvex(const std::vector<Vec2>& corners) {
    if (IsTooThin(corners)) return;
    std::array<b2Vec2, b2_maxPolygonVertices> vertices{};
    std::transform(corners.begin(), corners.end(), vertices.begin(), ToBox2d);
    b2PolygonShape polygon;
    polygon.Set(vertices.data(), int(corners.size()));
    AddFixture(polygon);
}

void SolidShape::AddStroke(Vec2 from, Vec2 to) {
    if (_built.radius < kThinnest) return;
    // An edge needs two distinct ends; a shorter stroke, like a lone point, becomes a circle.
    if (glm::distance(from, to) < kThinnest) {
        b2CircleShape circle;
        circle.m_p = ToBox2d(from);
        circle.m_radius = _built.radius;
        AddFixture(circle);
    } else {
        b2EdgeShape edge;
        edge.SetTwoSided(ToBox2d(from), ToBox2d(to));
        edge.m_radius = _built.radius;
        AddFixture(edge);
    }
}

void SolidShape::AddFixture(const b2Shape& shape) {
    // CreateFixture copies the shape, so a local one will do. The density stays at its default of
    // 0: SimulatedBody::BeforeStep sets the mass.
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = _collider._friction;
    definition.restitution = _collider._bounce;
    definition.restitutionThreshold = kSlowestBounce;
    definition.userData.pointer = std::bit_cast<std::uintptr_t>(&_collider);
    _fixtures.push_back(_body->CreateFixture(&definition));
}

} // namespace engine
