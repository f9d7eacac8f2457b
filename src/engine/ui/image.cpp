/*
 * Paints a picture, or a plain colour when there is no sprite, into a rectangle. A whole sprite
 * without borders is drawn directly. Everything else is parted into up to nine slices, and each is
 * cut by the half planes that describe the fill, then placed in the world and drawn as a polygon.
 * Because the cuts are made in the rectangle's own space, a partial fill turns and scales with its
 * object.
 */
#include "engine/ui/image.h"

namespace engine {
namespace {

/// The side of a line to which `normal` points. The default is the whole plane.
struct HalfPlane {
    Vec2 point{0}, normal{0};

    // Not negative on the kept side. With a zero normal it is 0 everywhere, so nothing is cut off.
    float Depth(Vec2 p) const { return glm::dot(p - point, normal); }
};

/// A convex part of the plane: what two half planes share.
using Wedge = std::array<HalfPlane, 2>;

/// A rectangle, of which each of a wedge's two cuts may make one more corner.
struct Polygon {
    // Four corners and one more for each of two cuts.
    std::array<Vertex, 6> corners{};
    std::size_t count = 0;

    void Add(const Vertex& corner) { corners.at(count++) = corner; }

    // Walks the edges in order, so the corners that are left keep their winding.
    Polygon Cut(const HalfPlane& kept) const {
        Polygon rest;
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex &a = corners[i], &b = corners[(i + 1) % count];
            const float depthA = kept.Depth(a.position), depthB = kept.Depth(b.position);
            if (depthA >= 0) rest.Add(a);
            // Only an edge that truly crosses the line gets a new corner. One with an end on the
            // line gives a product of 0, so that end is not added twice.
            if (depthA * depthB >= 0) continue;
            // The share of the way from a to b: depths of 3 and -1 cross at 3 / 4 = 0.75.
            const float crossing = depthA / (depthA - depthB);
            // The texture position moves along with the corner, so the picture is cut off and not
            // squeezed.
            rest.Add({Lerp(a.position, b.position, crossing), Lerp(a.uv, b.uv, crossing), a.color});
        }
        return rest;
    }
};

/// The four lines along each axis that part a picture into nine slices, in the rectangle and as fractions of the
/// sprite.
struct Slices {
    std::array<Vec2, 4> lines, fractions;
};

bool HasBorder(const Sprite& sprite) {
    return sprite.border.left + sprite.border.bottom + sprite.border.right + sprite.border.top > 0;
}

Slices Slice(const Sprite* sprite, const Rect& area) {
    // The doubled lines leave the outer slices empty, and only the middle one covers the area.
    if (!sprite) return {{area.min, area.min, area.max, area.max}, {}};
    const Vec2 low(sprite->border.left, sprite->border.bottom), high(sprite->border.right, sprite->border.top);
    // Borders that do not fit shrink on both axes alike, so that round corners stay round.
    float scale = Image::kUnitsPerSpriteUnit;
    // Borders of 1 and 1 in an area 50 wide allow at most 25 units to a sprite unit.
    for (const int axis : {0, 1})
        if (const float both = low[axis] + high[axis]; both > 0) scale = std::min(scale, area.Size()[axis] / both);
    const Vec2 size = sprite->bounds.Size();
    // The fractions do not follow the shrinking, so a narrowed border still shows all of its part
    // of the sprite.
    return {{area.min, area.min + low * scale, area.max - high * scale, area.max},
            {Vec2(0), low / size, 1.0f - high / size, Vec2(1)}};
}

/// Paints the parts of a sliced picture.
struct Brush {
    Painter& painter;
    const Affine& placement;
    const Sprite* sprite;
    Slices slices;
    Color tint;

    void Paint(const Wedge& wedge) const {
        for (std::size_t row = 0; row < 3; ++row)
            for (std::size_t column = 0; column < 3; ++column) PaintSlice(column, row, wedge);
    }

    void PaintSlice(std::size_t x, std::size_t y, const Wedge& wedge) const {
        Polygon polygon{{Corner(x, y), Corner(x + 1, y), Corner(x + 1, y + 1), Corner(x, y + 1)}, 4};
        // Slices of borders that are zero wide or high are dropped here.
        if (Rect{polygon.corners[0].position, polygon.corners[2].position}.IsEmpty()) return;
        polygon = polygon.Cut(wedge[0]).Cut(wedge[1]);
        // The wedge left no more than a point or a line of this slice.
        if (polygon.count < 3) return;
        const std::span corners(polygon.corners.data(), polygon.count);
        for (Vertex& corner : corners) corner.position = placement * corner.position;
        painter.DrawPolygon(sprite ? sprite->texture.Get() : nullptr, corners);
    }

    Vertex Corner(std::size_t x, std::size_t y) const {
        const Vec2 uv = sprite ? sprite->UvAt({slices.fractions[x].x, slices.fractions[y].y}) : Vec2(0);
        return {{slices.lines[x].x, slices.lines[y].y}, uv, tint};
    }
};

/// What a clock hand sweeps between two shares of a turn, at most half a turn apart. `way` is -1 for anticlockwise.
Wedge Sector(Vec2 middle, float from, float to, float way) {
    // The direction in which the hand moves at that share of a turn, with 0 at the top. Clockwise,
    // onwards(0) is (1, 0), which keeps the right half, and -onwards(0.25) is (0, 1), which keeps
    // the upper half; together they are the upper right quarter.
    const auto onwards = [&](float turn) { return Vec2(way * std::cos(2 * kPi * turn), -std::sin(2 * kPi * turn)); };
    return {HalfPlane{middle, onwards(from)}, HalfPlane{middle, -onwards(to)}};
}

void PaintFilled(const Brush& brush, const Rect& area, Image::Fill fill, float amount) {
    // The second half plane stays at its default and cuts nothing.
    const auto straight = [&](Vec2 edge, Vec2 backwards) { brush.Paint({HalfPlane{area.At(edge), backwards}}); };
    const auto turning = [&](float way) {
        // A wedge is convex and cannot span more than half a turn, so 0.75 is painted as 0 to 0.5
        // and then 0.5 to 0.75.
        brush.Paint(Sector(area.Center(), 0, std::min(amount, 0.5f), way));
        if (amount > 0.5f) brush.Paint(Sector(area.Center(), 0.5f, amount, way));
    };
    switch (fill) {
    case Image::Fill::None: return brush.Paint({});
    // At 0.3 the line stands at 30% of the width, and the side to its left is kept.
    case Image::Fill::FromLeft: return straight({amount, 0}, {-1, 0});
    case Image::Fill::FromRight: return straight({1 - amount, 0}, {1, 0});
    case Image::Fill::FromBottom: return straight({0, amount}, {0, -1});
    case Image::Fill::FromTop: return straight({0, 1 - amount}, {0, 1});
    case Image::Fill::Clockwise: return turning(1);
    case Image::Fill::Anticlockwise: return turning(-1);
    }
}

} // namespace

void Image::SetNativeSize() {
    if (sprite) GetRect()->SetSize(PreferredSize());
}

Vec2 Image::PreferredSize() const { return sprite ? sprite->bounds.Size() * kUnitsPerSpriteUnit : Vec2(0); }

Rect Image::PictureArea(const Rect& area) const {
    if (!keepAspect || !sprite) return area;
    const Vec2 room = area.Size() / sprite->bounds.Size();
    // For a square sprite in 200 by 100, fitting scales by (0.5, 1) to 100 by 100, and covering by
    // (1, 2) to 200 by 200.
    const Vec2 scale = (covers ? std::max(room.x, room.y) : std::min(room.x, room.y)) / room;
    // Scaled about the origin of the object's own space, so that point of the picture stays put.
    return {area.min * scale, area.max * scale};
}

void Image::Paint(Painter& painter, const Affine& placement, const Rect& area, Color tint) {
    // A full amount needs no cut, so it can take the direct path below.
    const Fill shown = _fillAmount < 1 ? fill : Fill::None;
    // Bounds without a size would be divided by further down.
    if (area.IsEmpty() || (sprite && sprite->bounds.IsEmpty()) || (shown != Fill::None && _fillAmount <= 0)) return;
    const Rect picture = PictureArea(area);
    if (sprite && shown == Fill::None && !HasBorder(*sprite)) {
        const Vec2 scale = picture.Size() / sprite->bounds.Size();
        // The shift brings the lower left corner of the sprite's bounds onto that of the picture.
        painter.DrawSprite(*sprite, placement * Affine::From(picture.min - sprite->bounds.min * scale, 0, scale), tint);
    } else {
        PaintFilled({painter, placement, sprite.Get(), Slice(sprite.Get(), picture), tint}, picture, shown,
                    _fillAmount);
    }
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite)("fill", fill)("fillAmount", _fillAmount)("keepAspect", keepAspect)("covers", covers);
}

void Image::WhenLoaded() {
    SetFillAmount(_fillAmount);
    const Ref<UiRect> rect = GetRect();
    // Only a rectangle with coinciding anchors and no size offset takes the sprite's size; others
    // keep their own.
    if (!rect->HasSizeOffset() && rect->GetAnchors().min == rect->GetAnchors().max) SetNativeSize();
}

} // namespace engine
