#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Four bytes a pixel, not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// The nearest pixel; channels outside 0 to 1 are clamped.
    static Pixel From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Pixel&) const = default;

private:
    static std::uint8_t Byte(float channel) {
        return std::uint8_t(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    }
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

    /// A copy of a stretch of it. Beyond its edges the outermost pixels repeat.
    Bitmap Part(int left, int top, int columns, int rows) const;
    /// Overwrites a stretch, which must lie inside.
    void Paste(const Bitmap& part, int left, int top);
    bool IsOpaque() const;
    bool operator==(const Bitmap&) const = default;
};

// These may be called on any thread. Encoding throws for a bitmap without pixels.

/// An opaque picture is written without an alpha channel.
std::string EncodePng(const Bitmap& bitmap);
std::string EncodeJpg(const Bitmap& bitmap);
/// Nothing unless the bytes are a PNG or a JPG.
std::optional<Bitmap> DecodePicture(std::string_view bytes);

} // namespace engine
