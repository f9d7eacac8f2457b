#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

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

    /// The upright box around the sprite in the world, shown or not. Without a sprite, the object's position.
    Rect WorldBounds() const;

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    Affine Placement() const;
};

} // namespace engine
