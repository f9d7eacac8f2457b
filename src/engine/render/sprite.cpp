/*
 * Turns resource data into sprites and textures, and converts between a sprite's fractions,
 * texture points and pixels. Sprite and gloss name their texture and area in the same way, so one
 * template reads both. World y runs up while texture y runs down, so the lower left corner of a
 * picture has the greater texture y. The loaders run once `RegisterPictureKinds` has tied them to
 * their kinds.
 */
#include "engine/render/sprite.h"

#include "engine/assets/resources.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

/// Reads what a sprite and its gloss have in common. `area` is in pixels from the top left of the texture.
void ReadPatch(auto& patch, const Data& data) {
    patch.texture = ReadValue<Ref<Texture>>(data["texture"]);
    patch.bounds = ReadValue<Rect>(data["bounds"]);
    const Rect area = ReadValue<Rect>(data["area"]);
    const Vec2 size(patch.texture->Width(), patch.texture->Height());
    // The y values swap because `area` counts down from the top. In a texture of 200 by 100, an
    // area from (20, 10) to (60, 50) gives `uvMin` (0.1, 0.5) and `uvMax` (0.3, 0.1).
    patch.uvMin = Vec2(area.min.x, area.max.y) / size;
    patch.uvMax = Vec2(area.max.x, area.min.y) / size;
    if (const Data* outline = data.Find("outline")) patch.outline = ReadValue<std::vector<Vec2>>(*outline);
}

void LoadSprite(const Resource& resource, const Resources::Publish& publish) {
    const Ref<Sprite> sprite = Asset::Create<Sprite>();
    sprite->SetName(std::string(resource.Name()));
    publish(sprite); // its texture may have the same path
    const Data& data = resource.data;
    ReadPatch(*sprite, data);
    if (const Data* gloss = data.Find("gloss")) ReadPatch(sprite->gloss, *gloss);
    if (const Data* opaque = data.Find("opaque")) sprite->opaque = opaque->AsBool();
    if (const Data* tiles = data.Find("tiles")) sprite->tiles = tiles->AsBool();
    if (const Data* border = data.Find("border")) {
        const auto widths = ReadValue<std::vector<float>>(*border);
        // The order is left, bottom, right, top. Fewer than four widths throw in `at`; further
        // ones are ignored.
        sprite->border = {widths.at(0), widths.at(1), widths.at(2), widths.at(3)};
    }
}

void LoadTexture(const Resource& resource, const Resources::Publish& publish) {
    const Data& data = resource.data;
    // The size comes from the data, so that sprites can divide by it before the picture itself has
    // been read.
    const Ref<Texture> texture = Asset::Create<Texture>(resource.file, data["width"].AsInt(), data["height"].AsInt());
    texture->SetName(std::string(resource.Name()));
    publish(texture);
}

} // namespace

Ref<Sprite> Sprite::Of(const Ref<Texture>& texture, Vec2 pivot, float pixelsPerUnit) {
    // A texture of 200 by 100 at 100 pixels per unit measures 2 by 1; a pivot of (0.5, 0.5) then
    // puts the lower left corner at (-1, -0.5). The default texture points already cover the
    // whole.
    const Vec2 size = Vec2(texture->Width(), texture->Height()) / pixelsPerUnit;
    const Ref<Sprite> sprite = Create<Sprite>();
    sprite->SetName(texture->Name());
    sprite->texture = texture;
    sprite->bounds = Rect::FromSize(-pivot * size, size);
    return sprite;
}

// Pixels across the sprite's stretch, divided by its width in the world: 0.2 of 200 pixels over
// 0.4 units gives 100.
float Sprite::PixelsPerUnit() const { return (uvMax.x - uvMin.x) * float(texture->Width()) / bounds.Width(); }

Bitmap Sprite::CopyPixels() const {
    const Vec2 size(texture->Width(), texture->Height());
    // Pixel rows count from the top, so the part starts at the upper left fraction (0, 1) and ends
    // at the lower right (1, 0). Rounding keeps an edge that the division left at 19.999 on pixel
    // 20.
    const glm::ivec2 from(glm::round(UvAt({0, 1}) * size)), to(glm::round(UvAt({1, 0}) * size));
    return texture->Pixels().Part(from.x, from.y, to.x - from.x, to.y - from.y);
}

void RegisterPictureKinds() {
    Resources::RegisterKind("sprite", LoadSprite);
    Resources::RegisterKind("texture", LoadTexture);
}

} // namespace engine
