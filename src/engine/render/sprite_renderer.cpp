/*
 * Places, tints and draws a sprite at its object. `Draw` works out the placement and then takes
 * one of three ways: through the material, as one piece, or as bands whose ends keep their shape.
 * `SlicedLengthwise` cuts those bands in the sprite's own units, since the placement still
 * stretches them afterwards. `WorldBounds` uses the same placement as `Draw`, so flips and kept
 * shapes count in both.
 */
#include "engine/render/sprite_renderer.h"

#include <array>

#include "engine/scene/fields.h"

namespace engine {
namespace {

Affine UnstretchedPlacement(const SceneObject& object) {
    // The object's own scale keeps both axes and their signs. Each ancestor multiplies both by the
    // size of its x scale alone: under a parent scaled (2, 5), a scale of (1, 1) becomes (2, 2).
    Vec2 scale = object.LocalScale();
    for (const SceneObject* above = object.Parent().Get(); above; above = above->Parent().Get())
        scale *= std::abs(above->LocalScale().x);
    const Quat rotation = object.Rotation();
    return {rotation * Vec3(scale.x, 0, 0), rotation * Vec3(0, scale.y, 0), object.Position()};
}

/// Enough for a middle repeated ten times between two ends.
constexpr std::size_t kMostBands = 12;

float Luminance(Color color) { return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b; }

} // namespace

Color Dyed(Color color, Color darkest) {
    const float floor = Luminance(darkest);
    // A black `darkest` has nothing to lift toward, and would make the division below one by zero.
    if (floor <= 0) return color;
    // `lack` is 0 for a colour at least as bright as `darkest` and 1 for black; squaring it lets
    // the lift set in gently. With a floor of 0.2, a luminance of 0.1 gives a lack of 0.5 and a
    // lift of 0.25, so a quarter of `darkest` is added to each channel.
    const float lack = Clamp01(1 - Luminance(color) / floor), lift = lack * lack;
    const auto lifted = [&](float channel, float toward) { return std::min(channel + lift * toward, 1.0f); };
    return {lifted(color.r, darkest.r), lifted(color.g, darkest.g), lifted(color.b, darkest.b), color.a};
}

std::span<const Band> SlicedLengthwise(const Sprite& sprite, float width, float length, std::span<Band> room) {
    const float foot = sprite.bounds.min.y, head = sprite.bounds.max.y, height = head - foot;
    // The bottom border is served first and the top gets at most what is left, so the middle
    // cannot become negative.
    const float bottom = std::min(sprite.border.bottom, height), top = std::min(sprite.border.top, height - bottom);
    // Two ends and at least one middle need three places. The lengths divide below, so they must
    // be above zero.
    if (length <= 0 || height <= 0 || room.size() < 3) return {};
    // In the sprite's own units, which the placement stretches by `length`.
    float drawnBottom = bottom * width / length, drawnTop = top * width / length;
    // With a height of 1, borders of 0.2, a width of 3 and a length of 1, each end would take 0.6.
    // Both shrink to 0.5, and nothing is left for the middle.
    if (const float ends = drawnBottom + drawnTop; ends > height) {
        drawnBottom *= height / ends;
        drawnTop *= height / ends;
    }
    const float middle = height - bottom - top, drawnMiddle = height - drawnBottom - drawnTop;
    std::size_t count = 1;
    if (sprite.tiles && middle > 0) {
        // The height of one unstretched copy, once the placement's `length` is taken out. With a
        // height of 1, borders of 0.2, a width of 1 and a length of 4, a copy takes 0.15 of a
        // drawn middle of 0.9, so six fit. Rounding to whole copies stretches or squeezes them
        // slightly.
        const float natural = middle * width / length;
        count = std::clamp<std::size_t>(std::size_t(std::lround(drawnMiddle / natural)), 1, room.size() - 2);
    }
    // Each band is drawn from exactly where the one before it ends, so that the painter can tell that they join.
    const auto drawnEdge = [&](std::size_t copy) {
        // The last edge repeats the expression that the top band starts from, because the sum
        // could miss it by a rounding error.
        return copy == count ? head - drawnTop : foot + drawnBottom + drawnMiddle * float(copy) / float(count);
    };
    std::size_t used = 0;
    room[used++] = {foot, foot + bottom, foot, foot + drawnBottom};
    for (std::size_t copy = 0; copy < count; ++copy)
        room[used++] = {foot + bottom, head - top, drawnEdge(copy), drawnEdge(copy + 1)};
    room[used++] = {head - top, head, head - drawnTop, head};
    return room.first(used);
}

Affine SpriteRenderer::Placement() const {
    Affine placement = keepsShape ? UnstretchedPlacement(*Self()) : Self()->Placement();
    // The pivot is the origin of the sprite's units, so negating an axis mirrors about it without
    // moving the position.
    if (flipX) placement.x = -placement.x;
    if (flipY) placement.y = -placement.y;
    return placement;
}

Rect SpriteRenderer::WorldBounds() const { return Placement() * (sprite ? sprite->bounds : Rect()); }

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    const Affine placement = Placement();
    // A material takes over the drawing entirely, so `keepsEnds` has no effect beside one.
    if (material) return material->DrawSprite(painter, *sprite, placement, Tint());
    if (!keepsEnds || sprite->border.bottom + sprite->border.top <= 0)
        return painter.DrawSprite(*sprite, placement, Tint());
    std::array<Band, kMostBands> room;
    // The lengths of the axes are the scales across and along, whatever the rotation or flip.
    const float width = glm::length(Vec2(placement.x)), length = glm::length(Vec2(placement.y));
    // The bands lie in `room`, which ends with this call; `_kept` is what lasts from one drawing
    // to the next.
    painter.DrawBands(*sprite, placement, Tint(), SlicedLengthwise(*sprite, width, length, room), &_kept);
}

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", sprite)("color", color)("flipX", flipX)("flipY", flipY);
    fields("material", material)("keepsShape", keepsShape)("keepsEnds", keepsEnds)("darkest", darkest);
}

} // namespace engine
