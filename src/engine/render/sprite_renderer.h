#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

/// The colour that a dye of `color` shows on a picture drawn in near-white: colours darker than `darkest` are lifted
/// toward it, the darker the more, so that the picture's shading still shows; the rest are as they are.
Color Dyed(Color color, Color darkest);

/// The bands that draw a sprite whose bottom and top borders keep their shape: they are scaled by `width` on both
/// axes, while the sprite as a whole is scaled by `width` across and by `length` along y. Only the middle grows,
/// stretched or, for a sprite that tiles, repeated. Ends too long for the sprite shrink together. Writes to `room`.
std::span<const Band> SlicedLengthwise(const Sprite& sprite, float width, float length, std::span<Band> room);

/// Shows a sprite with its pivot at the object.
class SpriteRenderer : public Drawable {
public:
    Ref<Sprite> sprite;
    Color color = kWhite;
    /// Mirror the picture about its pivot; a collider that is fitted to it follows, children do not.
    bool flipX = false, flipY = false;
    /// Optional.
    Ref<Material> material;
    /// Its ancestors scale it evenly, by their widths, so that a round picture stays round however they stretch.
    bool keepsShape = false;
    /// The sprite's bottom and top borders keep their shape however long it is drawn; only its middle grows. It still
    /// covers its bounds.
    bool keepsEnds = false;
    /// With an alpha above 0, `color` is shown as a dye: see `Dyed`.
    Color darkest = kClear;

    /// The upright box around the sprite in the world, shown or not. Without a sprite, the object's position.
    Rect WorldBounds() const;

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    Affine Placement() const;
    Color Tint() const { return darkest.a > 0 ? Dyed(color, darkest) : color; }

    /// What the painter cut of the sprite in its bands the last time.
    KeptBands _kept;
};

} // namespace engine
