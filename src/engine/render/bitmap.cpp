/*
 * Turns bitmaps into PNG or JPG bytes and back by way of SDL surfaces, and copies rectangles of
 * pixels between bitmaps. Encoding wraps the pixels in a surface, converts that to the format to
 * be stored, and has the codec write into a string through a custom stream. Decoding picks the
 * codec by the bytes' signature, then converts the result to the RGBA32 layout that matches Pixel.
 */
#include "engine/render/bitmap.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace engine {
namespace {

constexpr int kJpgQuality = 75;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

/// Left to themselves the codecs start on first use, which two threads must not do at once.
void StartCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

Surface Converted(SDL_Surface* surface, SDL_PixelFormatEnum format) {
    return {surface ? SDL_ConvertSurfaceFormat(surface, format, 0) : nullptr, SDL_FreeSurface};
}

// The stream borrows the string, which must outlive it. It has no read or close of its own, so the
// savers are passed a 0 that tells them not to close it.
Stream AppendingTo(std::string& bytes) {
    Stream stream(SDL_AllocRW(), SDL_FreeRW);
    if (!stream) throw std::bad_alloc();
    stream->hidden.unknown.data1 = &bytes;
    stream->seek = [](SDL_RWops* self, Sint64, int) {
        return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

std::string Encode(const Bitmap& bitmap, SDL_PixelFormatEnum format, int (*save)(SDL_Surface*, SDL_RWops*)) {
    if (bitmap.pixels.empty()) throw std::invalid_argument("An empty picture cannot be encoded");
    StartCodecs();
    // This surface borrows the bitmap's memory, and the const_cast holds only as long as nothing
    // writes through it: Converted just reads it. The pitch for a width of 100 is 400 bytes.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                          bitmap.height, 32, bitmap.width * int(sizeof(Pixel)),
                                                          SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    const Surface surface = Converted(view.get(), format);
    std::string bytes;
    if (!surface || save(surface.get(), AppendingTo(bytes).get()) != 0)
        throw std::runtime_error(std::string("A picture could not be encoded: ") + SDL_GetError());
    return bytes;
}

Surface Load(std::string_view bytes) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_FreeRW);
    SDL_Surface* surface = nullptr;
    // Each test puts the stream back where it was, so the loader starts at the first byte.
    if (stream && IMG_isPNG(stream.get()))
        surface = IMG_LoadPNG_RW(stream.get());
    else if (stream && IMG_isJPG(stream.get()))
        surface = IMG_LoadJPG_RW(stream.get());
    return {surface, SDL_FreeSurface};
}

} // namespace

Bitmap Bitmap::Part(int left, int top, int columns, int rows) const {
    Bitmap part(columns, rows);
    // Without pixels there is no edge to repeat, and a width of 0 would give the clamp an upper
    // bound of -1.
    if (pixels.empty()) return part;
    // With a left of -2, columns 0, 1 and 2 of the part all read column 0.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            part.At(column, row) = At(std::clamp(left + column, 0, width - 1), std::clamp(top + row, 0, height - 1));
    return part;
}

void Bitmap::Paste(const Bitmap& part, int left, int top) {
    for (int row = 0; row < part.height; ++row) std::copy_n(&part.At(0, row), part.width, &At(left, top + row));
}

bool Bitmap::IsOpaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
}

std::string EncodePng(const Bitmap& bitmap) {
    return Encode(bitmap, bitmap.IsOpaque() ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32,
                  [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string EncodeJpg(const Bitmap& bitmap) {
    return Encode(bitmap, SDL_PIXELFORMAT_RGB24,
                  [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, kJpgQuality); });
}

std::optional<Bitmap> DecodePicture(std::string_view bytes) {
    StartCodecs();
    Surface surface = Load(bytes);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = Converted(surface.get(), SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    // One copy takes all the rows because SDL leaves no gaps between rows of 32-bit pixels.
    std::copy_n(static_cast<const Pixel*>(surface->pixels), bitmap.pixels.size(), bitmap.pixels.data());
    return bitmap;
}

} // namespace engine
