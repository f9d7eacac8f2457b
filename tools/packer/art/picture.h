#pragma once

#include "packer/art/sheet.h"

namespace packer {

/// The largest texture that every graphics card of our day takes.
inline constexpr int kLargestPage = 4096;
/// The room on each side of a sprite that keeps its neighbours out of its smallest mipmap.
inline constexpr int kGutter = (1 << engine::Texture::kHalvings) / 2;

/// Pixels, and what they cover in world units around the pivot.
struct Layer {
    engine::Bitmap pixels;
    engine::Rect bounds;
    /// Whether its edge pixels continue into the gutter, so that it ends sharply at its bounds and tiles without a
    /// seam.
    bool bleeds = false;
};

/// A rendered sprite.
struct Picture {
    std::string name;
    engine::Source source;
    Layer whole;
    std::optional<Layer> gloss;
    std::vector<engine::Vec2> outline, glossOutline;
    std::optional<engine::Sprite::Border> border;
    bool tiles = false;
};

/// Throws `DataError`.
Picture Render(const Drawing& drawing);

} // namespace packer
