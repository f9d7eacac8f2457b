#pragma once

#include "engine/render/painter.h"

namespace engine {

/// A texture that several renderers share, so that replacing it here changes them all.
class Material : public Asset {
public:
    Ref<Texture> texture;

    /// A new material, which can be changed without touching the users of this one.
    Ref<Material> Copy() const;
    /// Draws the sprite from this material's texture, which is laid out like the sprite's own.
    void DrawSprite(Painter& painter, const Sprite& sprite, const Affine& placement, Color tint = kWhite) const;

    void Describe(Fields& fields) override;
};

} // namespace engine
