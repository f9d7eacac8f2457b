/*
 * Answers geometric questions about figures by walking their edges. Contains and Touches compare
 * bounds first, then look for enclosure, and last measure distances to edges. Figure::WayTo starts
 * with Touches and then sends rays from the points of both figures. The radius is not turned into
 * points: it enters these tests as a gap.
 */
#include "engine/physics/figure.h"

#include <limits>

namespace engine {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

struct Edge {
    Vec2 from, to;

    float DistanceTo(Vec2 point) const {
        const Vec2 along = to - from;
        const float squared = glm::dot(along, along);
        // An edge of no length has share 0, which leaves the distance to its one point and avoids
        // a division by zero.
        const float share = squared > 0 ? Clamp01(glm::dot(point - from, along) / squared) : 0;
        return glm::distance(point, from + along * share);
    }
    // Strict, so an edge that merely ends on the other's line does not cross it; ComesWithin finds
    // that touch by distance, even with a gap of 0.
    bool Separates(Vec2 a, Vec2 b) const { return Cross(to - from, a - from) * Cross(to - from, b - from) < 0; }
    bool Crosses(const Edge& other) const { return Separates(other.from, other.to) && other.Separates(from, to); }
    bool ComesWithin(float gap, const Edge& other) const {
        return Crosses(other) || DistanceTo(other.from) <= gap || DistanceTo(other.to) <= gap ||
               other.DistanceTo(from) <= gap || other.DistanceTo(to) <= gap;
    }
};

/// A lone point counts as one edge of no length.
template <class Test>
bool AnyEdge(const Figure& figure, Test&& test) {
    const std::size_t count = figure.points.size();
    const std::size_t edges = figure.filled || count < 2 ? count : count - 1;
    for (std::size_t i = 0; i < edges; ++i)
        if (test(Edge{figure.points[i], figure.points[i + 1 < count ? i + 1 : 0]})) return true;
    return false;
}

template <class Visit>
void ForEachEdge(const Figure& figure, Visit&& visit) {
    AnyEdge(figure, [&](const Edge& edge) {
        visit(edge);
        return false;
    });
}

bool Encloses(const Figure& figure, Vec2 point) {
    if (!figure.filled) return false;
    bool inside = false;
    ForEachEdge(figure, [&](const Edge& edge) {
        // Counts the edges that pass to the right of the point at its height; an odd number means
        // inside. Using > for both ends makes a corner at exactly that height count once where the
        // outline passes through it.
        const bool rises = edge.to.y > point.y;
        if (rises != (edge.from.y > point.y) && rises == (Cross(edge.to - edge.from, point - edge.from) > 0))
            inside = !inside;
    });
    return inside;
}

struct Ray {
    Vec2 start, direction;

    float WayToCircle(Vec2 center, float radius) const {
        // With the centre 5 ahead and 3 aside and a radius of 5, the way is 5 - sqrt(25 - 9) = 1.
        // A start inside the circle gives 0 unless the centre lies behind.
        const float ahead = glm::dot(center - start, direction), aside = Cross(direction, center - start);
        if (ahead < 0 || std::abs(aside) > radius) return kNever;
        return std::max(0.0f, ahead - std::sqrt(radius * radius - aside * aside));
    }

    float WayToEdge(const Edge& edge) const {
        const float fromAside = Cross(direction, edge.from - start), toAside = Cross(direction, edge.to - start);
        // Equal values that get past the first test are both 0: the edge lies along the ray, and
        // the circles round its ends answer instead.
        if (fromAside * toAside > 0 || fromAside == toAside) return kNever;
        const Vec2 crossing = Lerp(edge.from, edge.to, fromAside / (fromAside - toAside));
        const float way = glm::dot(crossing - start, direction);
        return way >= 0 ? way : kNever;
    }

    /// To within `gap` of the figure's edges.
    float WayTo(const Figure& figure, float gap) const {
        float way = kNever;
        for (const Vec2& point : figure.points) way = std::min(way, WayToCircle(point, gap));
        ForEachEdge(figure, [&](const Edge& edge) {
            // normalize would divide by zero here, and the circle round the point already covers
            // it.
            if (edge.from == edge.to) return;
            const Vec2 along = glm::normalize(edge.to - edge.from);
            for (const Vec2& side : {Vec2(-along.y, along.x) * gap, Vec2(along.y, -along.x) * gap})
                way = std::min(way, WayToEdge({edge.from + side, edge.to + side}));
        });
        return way;
    }
};

} // namespace

void Figure::SetCircle(Vec2 center, float circleRadius) {
    points.assign(1, center);
    radius = std::abs(circleRadius);
    filled = false;
}

void Figure::SetBox(const Rect& box) {
    points.assign({box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)});
    radius = 0;
    filled = true;
}

void Figure::Place(const Affine& placement) {
    if (placement.Determinant() == 0) points.clear();
    for (Vec2& point : points) point = placement * point;
    if (radius > 0) radius *= std::max(glm::length(placement.x), glm::length(placement.y));
}

Rect Figure::Bounds() const {
    if (points.empty()) return {};
    Rect bounds{points.front(), points.front()};
    for (const Vec2& point : points) bounds = bounds.Union({point, point});
    return {bounds.min - radius, bounds.max + radius};
}

bool Figure::Contains(Vec2 point) const {
    if (!Bounds().Contains(point)) return false;
    return Encloses(*this, point) || AnyEdge(*this, [&](const Edge& edge) { return edge.DistanceTo(point) <= radius; });
}

bool Figure::Touches(const Figure& other) const {
    if (points.empty() || other.points.empty() || !Bounds().Overlaps(other.Bounds())) return false;
    // When one figure lies wholly inside the other, their edges may be far apart, but then any
    // point of the inner one is enclosed.
    if (Encloses(*this, other.points.front()) || Encloses(other, points.front())) return true;
    return AnyEdge(*this, [&](const Edge& own) {
        return AnyEdge(other, [&](const Edge& edge) { return own.ComesWithin(radius + other.radius, edge); });
    });
}

// The first touch is always between a corner of one figure and an edge of the other.
std::optional<float> Figure::WayTo(const Figure& other, Vec2 direction) const {
    if (Touches(other)) return 0.0f;
    if (direction == Vec2(0)) return std::nullopt;
    const float gap = radius + other.radius;
    float way = kNever;
    for (const Vec2& point : points) way = std::min(way, Ray{point, direction}.WayTo(other, gap));
    // A wide box sliding on to a narrow post may meet it with none of its own corners; the post's
    // corners, sent the opposite way, find the box.
    for (const Vec2& point : other.points) way = std::min(way, Ray{point, -direction}.WayTo(*this, gap));
    return way < kNever ? std::optional(way) : std::nullopt;
}

} // namespace engine
