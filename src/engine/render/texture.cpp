#include "engine/render/texture.h"

#include <future>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/lasting.h"
#include "engine/core/live_list.h"

namespace engine {
namespace {

Bitmap ReadPicture(const std::string& path) {
    std::optional<Bitmap> bitmap = DecodePicture(ReadFile(path));
    if (!bitmap) throw std::runtime_error(path + " is not a picture");
    return std::move(*bitmap);
}

Bitmap Premultiplied(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        const auto scaled = [&](int channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return bitmap;
}

Bitmap Halved(const Bitmap& whole) {
    Bitmap half(whole.width / 2, whole.height / 2);
    for (int row = 0; row < half.height; ++row) {
        for (int column = 0; column < half.width; ++column) {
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

std::vector<Bitmap> Levels(Bitmap bitmap, int halvings) {
    std::vector<Bitmap> levels;
    levels.push_back(Premultiplied(std::move(bitmap)));
    for (; halvings > 0 && levels.back().width > 1 && levels.back().height > 1; --halvings)
        levels.push_back(Halved(levels.back()));
    return levels;
}

} // namespace

struct Texture::File {
    std::string path;
    int width, height;
    std::future<std::vector<Bitmap>> levels;
    bool askedFor = false;
};

Texture::Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

Texture::Texture(std::string file, int width, int height) : _file(new File{std::move(file), width, height}) {
    Lasting<LiveList<Texture>>().Add(this);
}

Texture::~Texture() { Lasting<LiveList<Texture>>().Remove(this); }

int Texture::Width() const { return _file ? _file->width : _bitmap.width; }

int Texture::Height() const { return _file ? _file->height : _bitmap.height; }

const Bitmap& Texture::Pixels() const {
    if (_file && _bitmap.pixels.empty()) _bitmap = ReadPicture(_file->path);
    return _bitmap;
}

Bitmap& Texture::EditPixels() {
    Pixels();
    _file.reset();
    _onDevice = false;
    return _bitmap;
}

void Texture::Prefetch() {
    if (!_file) return;
    _file->askedFor = true;
    _dispensable = false;
    if (decodesAhead && !_onDevice) StartDecoding();
}

bool Texture::IsReady() {
    return !_file || !_file->levels.valid() ||
           _file->levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::StartDecoding() const {
    if (!_file || _file->levels.valid()) return;
    _file->levels =
        std::async(std::launch::async, [path = _file->path] { return Levels(ReadPicture(path), kHalvings); });
}

std::vector<Bitmap> Texture::TakeLevels() const {
    _onDevice = true;
    if (!_file) return Levels(_bitmap, 0);
    StartDecoding();
    return _file->levels.get();
}

void Texture::MarkUnused() {
    Lasting<LiveList<Texture>>().ForEach([](Texture& texture) {
        if (texture._file) texture._dispensable = !std::exchange(texture._file->askedFor, false);
    });
}

void Texture::ReleaseMarked() {
    Lasting<LiveList<Texture>>().ForEach([](Texture& texture) {
        if (!std::exchange(texture._dispensable, false) || !texture._file) return;
        texture._file->levels = {};
        texture._bitmap = {};
        texture._onDevice = false;
    });
}

} // namespace engine
