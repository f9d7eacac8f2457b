/*
 * Splits an outline by ear clipping. ConvexPieces drops repeated points, makes the outline
 * anticlockwise and cuts off triangles until the rest is convex and small enough. The corner tests
 * go by the sign of Cross, so they only hold for that anticlockwise order.
 */
#include "engine/physics/convex_pieces.h"

namespace engine {
namespace {

/// A corner of an anticlockwise outline, with its two neighbours.
struct Corner {
    Vec2 before, tip, after;

    Corner(const std::vector<Vec2>& outline, std::size_t index)
        : before(outline[(index + outline.size() - 1) % outline.size()]), tip(outline[index]),
          after(outline[(index + 1) % outline.size()]) {}

    bool IsDent() const { return Cross(tip - before, after - tip) < 0; }
    bool Covers(Vec2 point) const {
        return point != before && point != tip && point != after && Cross(tip - before, point - before) >= 0 &&
               Cross(after - tip, point - tip) >= 0 && Cross(before - after, point - after) >= 0;
    }
};

bool IsConvex(const std::vector<Vec2>& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (Corner(outline, i).IsDent()) return false;
    return true;
}

/// A corner that can be cut off without cutting through the rest.
std::optional<std::size_t> FindEar(const std::vector<Vec2>& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Corner corner(outline, i);
        const auto covered = [&](Vec2 point) { return corner.Covers(point); };
        if (!corner.IsDent() && std::none_of(outline.begin(), outline.end(), covered)) return i;
    }
    return std::nullopt;
}

} // namespace

float SignedArea(const std::vector<Vec2>& outline) {
    float twice = 0;
    // Adds up a fan of triangles from the first point, in which clockwise ones count as negative.
    // The unit square gives 1 + 1 = 2, halved to 1; fewer than three points give 0.
    for (std::size_t i = 2; i < outline.size(); ++i)
        twice += Cross(outline[i - 1] - outline.front(), outline[i] - outline.front());
    return twice / 2;
}

std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline, std::size_t mostCorners) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());

    std::vector<std::vector<Vec2>> pieces;
    // With a limit of 4, a convex pentagon loses one triangle and ends as a quadrilateral; a
    // dented quadrilateral is cut too.
    while (outline.size() > mostCorners || !IsConvex(outline)) {
        const std::optional<std::size_t> ear = FindEar(outline);
        // Without an ear the loop could not go on, so the rest is left out.
        if (!ear) return pieces;
        const Corner corner(outline, *ear);
        pieces.push_back({corner.before, corner.tip, corner.after});
        outline.erase(outline.begin() + std::ptrdiff_t(*ear));
    }
    pieces.push_back(std::move(outline));
    return pieces;
}

} // namespace engine
