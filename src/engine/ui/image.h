#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// A sprite stretched over the rectangle, or without one a plain colour. A sprite with a border is sliced.
/// In content, an image whose rectangle names no size and does not stretch takes its sprite's.
class Image : public Graphic {
public:
    /// How the picture appears as its fill amount grows. The two turning ways start at the top.
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    /// Canvas units to a world unit of a sprite.
    static constexpr float kUnitsPerSpriteUnit = 100;

    Ref<Sprite> sprite;
    Fill fill = Fill::None;
    /// Shrinks the picture along one axis, towards the pivot, so that it is not distorted.
    bool keepAspect = false;
    /// With `keepAspect`: it grows past the rectangle along the other axis instead, and leaves none of it bare.
    bool covers = false;

    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0 to 1.
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    /// Gives the rectangle the sprite's size.
    void SetNativeSize();

    void Paint(Painter& painter, const Affine& placement, const Rect& area, Color tint) override;
    Vec2 PreferredSize() const override;

    void Describe(Fields& fields) override;
    void WhenLoaded() override;

private:
    Rect PictureArea(const Rect& area) const;

    float _fillAmount = 1;
};

} // namespace engine
