/*
 * Answers each query by testing one probe figure against the colliders on the wanted layers.
 * Overlaps use Touches and casts use WayTo; AtPoint and FirstOnLine are special cases of InCircle
 * and AlongRay. The probe is shared, so a query must be finished with it before the next one
 * begins.
 */
#include "engine/core/lasting.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

/// Kept between queries for the sake of its memory.
struct Figures {
    Figure probe;
};

Figure& Circle(Vec2 center, float radius) {
    Lasting<Figures>().probe.SetCircle(center, radius);
    return Lasting<Figures>().probe;
}

template <class Visit>
void TraceEach(LayerMask layers, Visit&& visit) {
    Collider::All().ForEach([&](Collider& collider) {
        if (layers & MaskOf(collider.Self()->layer)) visit(collider, collider.Traced());
    });
}

Physics::Colliders Cast(const Figure& probe, Vec2 direction, float length, LayerMask layers) {
    // A zero direction cannot be normalized; it stays, and WayTo then only finds what the probe
    // already touches.
    if (direction != Vec2(0)) direction = glm::normalize(direction);
    std::vector<float> ways;
    Physics::Colliders hits;
    TraceEach(layers, [&](Collider& collider, const Figure& figure) {
        const std::optional<float> way = collider.isTrigger ? std::nullopt : probe.WayTo(figure, direction);
        if (!way || *way > length) return;
        // `ways` runs parallel to `hits`, nearest first. A new way of 1 among 1 and 4 goes between
        // them, so equal ways keep the order of the visits. `ways` is changed last, since
        // inserting invalidates `farther`.
        const auto farther = std::upper_bound(ways.begin(), ways.end(), *way);
        hits.emplace(hits.begin() + (farther - ways.begin()), &collider);
        ways.insert(farther, *way);
    });
    return hits;
}

} // namespace

Physics::Colliders Physics::AtPoint(Vec2 point, LayerMask layers) { return InCircle(point, 0, layers); }

Physics::Colliders Physics::InCircle(Vec2 center, float radius, LayerMask layers) {
    const Figure& circle = Circle(center, radius);
    Colliders found;
    TraceEach(layers, [&](Collider& collider, const Figure& figure) {
        if (circle.Touches(figure)) found.emplace_back(&collider);
    });
    return found;
}

Ref<Collider> Physics::FirstOnLine(Vec2 from, Vec2 to, LayerMask layers) {
    // When both ends are the same, this finds only what already touches that point.
    const Colliders hits = AlongRay(from, to - from, glm::distance(from, to), layers);
    return hits.empty() ? nullptr : hits.front();
}

Physics::Colliders Physics::AlongRay(Vec2 start, Vec2 direction, float length, LayerMask layers) {
    return Cast(Circle(start, 0), direction, length, layers);
}

Physics::Colliders Physics::AlongBoxPath(Vec2 center, Vec2 size, float degrees, Vec2 direction, float length,
                                         LayerMask layers) {
    Figure& box = Lasting<Figures>().probe;
    box.SetBox(Rect::Around(Vec2(0), size));
    box.Place(Affine::From(center, degrees));
    return Cast(box, direction, length, layers);
}

} // namespace engine
