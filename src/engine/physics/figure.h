#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// An area of the plane: a point, a line of points or a filled outline, grown all round by `radius`.
/// One without points is nowhere, and touches nothing.
struct Figure {
    std::vector<Vec2> points;
    float radius = 0;
    /// The last point joins the first, and what they enclose belongs to the figure. It may be concave.
    bool filled = false;

    // These keep the memory of `points`, so that a figure that is used again allocates nothing.
    void SetCircle(Vec2 center, float circleRadius);
    void SetBox(const Rect& box);
    /// The radius grows with the longer axis. A placement that squashes the plane flat leaves nothing.
    void Place(const Affine& placement);

    Rect Bounds() const;
    bool Contains(Vec2 point) const;
    bool Touches(const Figure& other) const;
    /// How far this can move along a unit vector before it touches the other; 0 if it already does.
    std::optional<float> WayTo(const Figure& other, Vec2 direction) const;

    bool operator==(const Figure&) const = default;
};

/// Positive when `b` points to the left of `a`.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

} // namespace engine
