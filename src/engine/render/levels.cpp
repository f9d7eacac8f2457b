/*
 * Packs a picture into a string of ever smaller premultiplied levels, and unpacks that string into
 * strips of pixels. Each level is its size followed by its rows, and each row is a series of
 * stretches; there is no table of offsets, so reading goes strictly from front to back. Structs
 * and pixels are copied byte for byte, so a change to their layout makes strings packed earlier
 * unreadable.
 */
#include "engine/render/levels.h"

#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

// Bounds the pixels held while unpacking. It can change without packing anew: no stretch crosses a
// row, so a strip may end after any of them.
constexpr int kStripRows = 32;
/// A shorter run costs more to describe than to spell out.
constexpr std::size_t kShortestRun = 3;

struct Size {
    std::uint16_t width, height;
};

/// So many pixels follow, and the last of them is then repeated so often. None reaches across two rows.
struct Stretch {
    std::uint16_t spelled, repeats;
};

Bitmap Halved(const Bitmap& whole) {
    Bitmap half(whole.width / 2, whole.height / 2);
    for (int row = 0; row < half.height; ++row) {
        for (int column = 0; column < half.width; ++column) {
            // An odd last row or column is left out: a width of 5 gives 2 columns, made from the
            // first 4.
            const Pixel *upper = &whole.At(2 * column, 2 * row), *lower = upper + whole.width;
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return std::uint8_t(
                    (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
            };
            half.At(column, row) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

template <class T>
void Put(std::string& bytes, const T* values, std::size_t count = 1) {
    bytes.append(reinterpret_cast<const char*>(values), count * sizeof(T));
}

void PackRow(std::span<const Pixel> row, std::string& bytes) {
    // `start` is the first pixel not yet written and `first` the head of the current run. The row
    // A B C C C C D becomes a stretch that spells A B C and repeats 3 times, then one that spells
    // D and repeats 0 times.
    for (std::size_t start = 0, at = 0; at < row.size();) {
        const std::size_t first = at;
        while (at < row.size() && row[at] == row[first]) ++at;
        // A short run stays pending and is spelled out with what follows, but at the end of the
        // row it must be written.
        if (at - first < kShortestRun && at < row.size()) continue;
        const Stretch stretch{std::uint16_t(first + 1 - start), std::uint16_t(at - first - 1)};
        Put(bytes, &stretch);
        Put(bytes, &row[start], stretch.spelled);
        start = at;
    }
}

[[noreturn]] void Damaged() { throw std::runtime_error("its packed pixels are damaged"); }

template <class T>
void Take(std::string_view& bytes, T* values, std::size_t count = 1) {
    if (bytes.size() < count * sizeof(T)) Damaged();
    std::memcpy(values, bytes.data(), count * sizeof(T));
    bytes.remove_prefix(count * sizeof(T));
}

void Unpack(std::string_view& bytes, std::span<Pixel> pixels) {
    for (Stretch stretch{}; !pixels.empty(); pixels = pixels.subspan(stretch.spelled + stretch.repeats)) {
        Take(bytes, &stretch);
        // With nothing spelled there is no pixel to repeat, and an empty stretch would never
        // advance the loop. The sum is an int, so two 16-bit counts cannot wrap past the check.
        if (stretch.spelled == 0 || std::size_t(stretch.spelled + stretch.repeats) > pixels.size()) Damaged();
        Take(bytes, pixels.data(), stretch.spelled);
        std::fill_n(pixels.begin() + stretch.spelled, stretch.repeats, Pixel(pixels[stretch.spelled - 1]));
    }
}

} // namespace

Bitmap Premultiplied(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        // Adding 127 rounds to the nearest: a channel of 3 at alpha 128 is 384 / 255, about 1.5,
        // and becomes 2.
        const auto scaled = [&](int channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return bitmap;
}

int LevelCount(int width, int height, int halvings) {
    int levels = 0;
    // A picture of 8 by 3 has 2 levels, 8 by 3 and 4 by 1, however many halvings are allowed
    // beyond the first.
    for (; levels <= halvings && (width >> levels) > 0 && (height >> levels) > 0; ++levels) {
    }
    return levels;
}

std::string PackLevels(Bitmap bitmap, int halvings) {
    std::string bytes;
    Bitmap level = Premultiplied(std::move(bitmap));
    for (int count = LevelCount(level.width, level.height, halvings); count > 0; --count) {
        const Size size{std::uint16_t(level.width), std::uint16_t(level.height)};
        Put(bytes, &size);
        for (int row = 0; row < level.height; ++row) PackRow({&level.At(0, row), size.width}, bytes);
        level = Halved(level);
    }
    return bytes;
}

void UnpackLevels(std::string_view bytes, const TakeStrip& take) {
    std::vector<Pixel> pixels;
    // The first level is read even from an empty string, which therefore throws.
    for (int level = 0; level == 0 || !bytes.empty(); ++level) {
        Size size{};
        Take(bytes, &size);
        if (size.width == 0) Damaged();
        for (int row = 0; row < size.height; row += kStripRows) {
            // A height of 70 gives strips of 32, 32 and 6 rows. The next strip overwrites this
            // buffer, so `take` must use the pixels before it returns.
            pixels.resize(std::size_t(size.width) * std::size_t(std::min(kStripRows, size.height - row)));
            Unpack(bytes, pixels);
            take({level, size.width, size.height, row, pixels});
        }
    }
}

} // namespace engine
