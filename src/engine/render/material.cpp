#include "engine/render/material.h"

#include <array>

#include "engine/scene/fields.h"

namespace engine {

Ref<Material> Material::Copy() const {
    const Ref<Material> copy = Create<Material>();
    copy->SetName(Name());
    copy->texture = texture;
    return copy;
}

void Material::DrawSprite(Painter& painter, const Sprite& sprite, const Affine& placement, Color tint) const {
    if (!texture || texture == sprite.texture) return painter.DrawSprite(sprite, placement, tint);
    // The sprite's outline and gloss belong to its own picture, so the whole of its bounds is drawn.
    const auto corner = [&](Vec2 at) { return Vertex{placement * sprite.bounds.At(at), sprite.UvAt(at), tint}; };
    painter.DrawPolygon(texture.Get(), std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Material::Describe(Fields& fields) { fields("texture", texture); }

} // namespace engine
