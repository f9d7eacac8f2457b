#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace engine {

/// Four bytes a pixel, not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(std::size_t(columns) * std::size_t(rows), fill) {}
    Pixel& At(int column, int row) { return pixels[std::size_t(row) * std::size_t(width) + std::size_t(column)]; }
    const Pixel& At(int column, int row) const { return const_cast<Bitmap*>(this)->At(column, row); }
};

/// A picture that can be drawn. Texture points run from (0, 0) at its top left to (1, 1).
class Texture : public Asset {
public:
    explicit Texture(Bitmap bitmap = {}) : _bitmap(std::move(bitmap)) {}

    int Width() const { return _bitmap.width; }
    int Height() const { return _bitmap.height; }
    const Bitmap& Pixels() const { return _bitmap; }
    /// The change shows when the texture is next drawn.
    Bitmap& EditPixels() { return _bitmap; }

private:
    Bitmap _bitmap;
};

} // namespace engine
