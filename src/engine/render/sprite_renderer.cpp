#include "engine/render/sprite_renderer.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

Affine UnstretchedPlacement(const SceneObject& object) {
    Vec2 scale = object.LocalScale();
    for (const SceneObject* above = object.Parent().Get(); above; above = above->Parent().Get())
        scale *= std::abs(above->LocalScale().x);
    const Quat rotation = object.Rotation();
    return {rotation * Vec3(scale.x, 0, 0), rotation * Vec3(0, scale.y, 0), object.Position()};
}

} // namespace

Affine SpriteRenderer::Placement() const {
    Affine placement = keepsShape ? UnstretchedPlacement(*Self()) : Self()->Placement();
    if (flipX) placement.x = -placement.x;
    if (flipY) placement.y = -placement.y;
    return placement;
}

Rect SpriteRenderer::WorldBounds() const { return Placement() * (sprite ? sprite->bounds : Rect()); }

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    if (material)
        material->DrawSprite(painter, *sprite, Placement(), color);
    else
        painter.DrawSprite(*sprite, Placement(), color);
}

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", sprite)("color", color)("flipX", flipX)("flipY", flipY);
    fields("material", material)("keepsShape", keepsShape);
}

} // namespace engine
