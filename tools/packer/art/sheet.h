#pragma once

#include "engine/render/sprite.h"
#include "packer/art/svg_document.h"

namespace packer {

/// One sprite of an art file, before it is rendered. Points are those of the file: y grows downwards.
struct Drawing {
    /// Empty when it is the whole file.
    std::string name;
    engine::Source source;
    /// The inside of an <svg> element that shows this sprite alone.
    std::string body;
    bool hasGloss = false;
    /// None for the centre.
    std::optional<engine::Vec2> pivot;
    /// None for what is drawn.
    std::optional<engine::Rect> frame;
    /// In world units.
    std::optional<engine::Sprite::Border> border;
    /// Whether a sliced picture repeats its middle.
    bool tiles = false;
    /// SVG pixels to a world unit, and texture pixels to an SVG pixel.
    float unit = 0, density = 0;
};

/// The sprites of an art file, which may refer to all that the palette and the `used` files hold. Throws `DataError`.
std::vector<Drawing> ReadSheet(const SvgText& svg, const SvgText& palette, const std::vector<SvgText>& used);

} // namespace packer
