#pragma once

#include <functional>
#include <span>

#include "engine/render/bitmap.h"

// A picture as the graphics device takes it: premultiplied, and followed by halved copies. The packer stores that
// form, with runs of one colour said once, because unpacking it is little more than copying.

namespace engine {

/// Whole rows of one level. Levels and rows come in order.
struct Strip {
    int level, width, height, firstRow;
    std::span<const Pixel> pixels;
};

using TakeStrip = std::function<void(const Strip&)>;

Bitmap Premultiplied(Bitmap bitmap);
/// How many levels `PackLevels` writes of a picture of this size: halving stops before a side reaches nothing.
int LevelCount(int width, int height, int halvings);
std::string PackLevels(Bitmap bitmap, int halvings);
/// Needs memory for only one strip. Throws on bytes that `PackLevels` did not write.
void UnpackLevels(std::string_view bytes, const TakeStrip& take);

} // namespace engine
