#include "engine/render/line_renderer.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr std::size_t kCornersOfAnEnd = 7;

/// A cut across the line.
struct Section {
    Vec2 center;
    float radius;
    /// How far along the line it lies, from 0 to 1.
    float share;
    Color color;
};

/// Half a circle about the section, anticlockwise, bulging towards `outwards`.
void RoundOff(std::span<Vertex, kCornersOfAnEnd> corners, const Section& section, Vec2 outwards, Vec2 left) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float turn = kPi * float(i) / (kCornersOfAnEnd - 1);
        const Vec2 spoke = outwards * std::sin(turn) + Vec2(outwards.y, -outwards.x) * std::cos(turn);
        const Vec2 uv(section.share, (1 - glm::dot(spoke, left)) / 2);
        corners[i] = {section.center + spoke * section.radius, uv, section.color};
    }
}

// The round ends of two pieces overlap and so close the bend between them.
void DrawPiece(Painter& painter, const Texture* texture, const Section& from, const Section& to) {
    const Vec2 along = glm::normalize(to.center - from.center), left(-along.y, along.x);
    std::array<Vertex, 2 * kCornersOfAnEnd> corners;
    RoundOff(std::span(corners).first<kCornersOfAnEnd>(), from, -along, left);
    RoundOff(std::span(corners).last<kCornersOfAnEnd>(), to, along, left);
    painter.DrawPolygon(texture, corners);
}

/// Visits the straight pieces that have any length.
template <class Visit>
void ForEachPiece(const std::vector<std::optional<Vec3>>& points, Visit visit) {
    std::optional<Vec2> from;
    for (const std::optional<Vec3>& point : points) {
        if (!point) continue;
        const Vec2 to(*point);
        if (from && glm::distance(*from, to) > 0) visit(*from, to);
        from = to;
    }
}

} // namespace

void LineRenderer::Draw(Painter& painter) {
    float length = 0, covered = 0;
    ForEachPiece(_points, [&](Vec2 from, Vec2 to) { length += glm::distance(from, to); });

    const auto sectionAt = [&](Vec2 point) {
        const float share = covered / length;
        return Section{point, Lerp(startWidth, endWidth, share) / 2, share, Lerp(startColor, endColor, share)};
    };
    ForEachPiece(_points, [&](Vec2 from, Vec2 to) {
        const Section start = sectionAt(from);
        covered += glm::distance(from, to);
        DrawPiece(painter, material ? material->texture.Get() : nullptr, start, sectionAt(to));
    });
}

void LineRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("startColor", startColor)("endColor", endColor)("startWidth", startWidth)("endWidth", endWidth);
    fields("material", material)("points", _points);
}

} // namespace engine
