/*
 * Turns each collider's settings into an area in the world, and saves the result until something
 * that shapes it changes. Contains, Bounds, Trace and Traced all go through Current, which asks
 * the subclass for its outline in the object's units, places it and finds its bounds. Enabling a
 * collider enters it in the shared list; disabling it takes it out of both the list and the
 * simulation.
 */
#include "engine/physics/collider.h"

#include "engine/core/lasting.h"
#include "engine/physics/simulation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace engine {

bool Collider::Contains(Vec2 worldPoint) const {
    if (!IsLive()) return false;
    const Tracing& tracing = Current();
    // The box is tested first, so that points far away skip the test against the shape itself.
    return tracing.bounds.Contains(worldPoint) && tracing.placed.Contains(worldPoint);
}

Rect Collider::Bounds() const { return Current().bounds; }

Ref<Body> Collider::GetBody() const { return Self()->GetComponentInParents<Body>(); }

void Collider::Trace(Figure& figure) const { figure = Current().placed; }

const Figure& Collider::Traced() const { return Current().placed; }

// The outline is a few points, made afresh at every call; only placing it and finding its bounds are saved.
const Collider::Tracing& Collider::Current() const {
    struct Scratch : Figure {};
    Figure& outline = Lasting<Scratch>();
    Outline(outline);
    // The offset applies before the object's placement, so it scales and turns with it: an
    // unturned object at (10, 0) with scale 2 and offset (1, 0) puts the shape's origin at (12,
    // 0).
    const Affine placement = Self()->Placement() * Affine{.origin = offset};
    Tracing& tracing = _tracing;
    if (tracing.done && placement == tracing.placement && outline == tracing.outline) return tracing;
    tracing.outline = outline;
    tracing.placed = outline;
    tracing.placed.Place(placement);
    tracing.placement = placement;
    tracing.bounds =
        tracing.placed.points.empty() ? Rect::Around(Self()->Position(), Vec2(0)) : tracing.placed.Bounds();
    tracing.done = true;
    return tracing;
}

LiveList<Collider>& Collider::All() { return Lasting<LiveList<Collider>>(); }

void Collider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("isTrigger", isTrigger)("offset", offset)("friction", _friction)("bounce", _bounce);
}

void Collider::WhenEnabled() { All().Add(this); }

void Collider::WhenDisabled() {
    All().Remove(this);
    Simulation::Remove(*this);
}

Rect Collider::SpriteArea() const {
    // Looked up until one is found, then kept.
    if (!_renderer) _renderer = GetComponent<SpriteRenderer>();
    if (!_renderer || !_renderer->sprite) return Rect::Around(Vec2(0), Vec2(1));
    // Mirrors about the object's origin, not the sprite's middle: a sprite from -1 to 3 across
    // covers -3 to 1 when flipped.
    const Affine mirror{.x = {_renderer->flipX ? -1 : 1, 0}, .y = {0, _renderer->flipY ? -1 : 1}};
    return mirror * _renderer->sprite->bounds;
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

void CircleCollider::Outline(Figure& figure) const {
    const Rect area = radius ? Rect::Around(Vec2(0), Vec2(*radius * 2)) : SpriteArea();
    // A sprite of 4 by 2 gives a radius of 2, around the middle of its area even if that is not
    // the object's origin.
    figure.SetCircle(area.Center(), std::max(area.Width(), area.Height()) / 2);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

void BoxCollider::Outline(Figure& figure) const { figure.SetBox(size ? Rect::Around(Vec2(0), *size) : SpriteArea()); }

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("points", points);
}

void PolygonCollider::WhenLoaded() {
    if (points.size() < 3) throw std::invalid_argument("a polygon needs at least 3 points");
}

void PolygonCollider::Outline(Figure& figure) const {
    figure.points = points;
    // Current passes the same scratch figure for every collider, so each field must be set here,
    // or the last shape's radius would linger.
    figure.radius = 0;
    figure.filled = true;
}

void WallCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("points", points)("thickness", thickness);
}

void WallCollider::WhenLoaded() {
    if (points.size() < 2 || thickness <= 0) throw std::invalid_argument("a wall needs 2 points and a thickness");
}

void WallCollider::Outline(Figure& figure) const {
    figure.points = points;
    // The radius reaches to both sides of the line, so each gets half the thickness.
    figure.radius = thickness / 2;
    figure.filled = false;
}

} // namespace engine
