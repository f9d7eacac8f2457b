/*
 * Holds a picture either in memory or as files that are read on demand, and hands it to the
 * graphics device in strips. Editing turns a texture of the second sort into one of the first for
 * good. Textures with files can be released and read again: `MarkUnused` condemns those not
 * prefetched, `Prefetch` or `NoteDrawn` spares them, and `ReleaseMarked` drops the rest.
 * `_onDevice` and `_changedRows` tell how much the device still has to be given.
 */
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

std::string LevelsFile(const std::string& picture) { return picture + ".levels"; }

} // namespace

// Present only while the picture can be read again from disk. `levels` is a read running ahead,
// and `askedFor` remembers a prefetch until the next `MarkUnused`.
struct Texture::File {
    std::string path;
    int width, height;
    std::future<std::string> levels;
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
    // Empty pixels mean not yet read, or released; either way the file is decoded now and kept.
    if (_file && _bitmap.pixels.empty()) _bitmap = ReadPicture(_file->path);
    return _bitmap;
}

Bitmap& Texture::EditPixels() {
    // Must come before the reset, which discards the path that the pixels are read from.
    Pixels();
    _file.reset();
    _onDevice = false;
    _changedRows.reset();
    return _bitmap;
}

Bitmap& Texture::EditRows(int firstRow, int rowCount) {
    // Until the device holds the picture, it is due to get all of it anyway, so single rows need
    // no record.
    if (_file || !_onDevice) return EditPixels();
    const int from = std::clamp(firstRow, 0, _bitmap.height),
              to = std::clamp(firstRow + rowCount, from, _bitmap.height);
    if (from == to) return _bitmap;
    // One range covers all changes: rows 10 to 20 and then 50 to 60 become 10 to 60, with the
    // untouched rows between.
    _changedRows = _changedRows ? std::pair(std::min(from, _changedRows->first), std::max(to, _changedRows->second))
                                : std::pair(from, to);
    return _bitmap;
}

void Texture::HandOverChangedRows(const TakeStrip& take) const {
    if (!_changedRows) return;
    // Taking the range out first makes each change go to the device once.
    const auto [from, to] = *std::exchange(_changedRows, std::nullopt);
    take({0, _bitmap.width, to - from, from, Premultiplied(_bitmap.Part(0, from, _bitmap.width, to - from)).pixels});
}

void Texture::Prefetch() {
    if (!_file) return;
    _file->askedFor = true;
    // `askedFor` guards against the next marking, and this against a mark already made.
    _dispensable = false;
    if (readsAhead && !_onDevice && !_file->levels.valid())
        _file->levels = std::async(std::launch::async, ReadFile, LevelsFile(_file->path));
}

bool Texture::IsReady() {
    // Waiting for no time only asks. A read that failed counts as ready too; its exception comes
    // out in `HandOver`.
    return !_file || !_file->levels.valid() ||
           _file->levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::WriteFiles(const std::string& file, const Bitmap& bitmap) {
    WriteFile(file, EncodePng(bitmap));
    WriteFile(LevelsFile(file), PackLevels(bitmap, kHalvings));
}

void Texture::HandOver(const TakeStrip& take) const {
    _onDevice = true;
    _changedRows.reset();
    if (_file)
        return UnpackLevels(_file->levels.valid() ? _file->levels.get() : ReadFile(LevelsFile(_file->path)), take);
    if (!_bitmap.pixels.empty()) take({0, _bitmap.width, _bitmap.height, 0, Premultiplied(_bitmap).pixels});
}

void Texture::MarkUnused() {
    Lasting<LiveList<Texture>>().ForEach([](Texture& texture) {
        // The exchange uses up the prefetch, so a texture must be asked for again before each
        // marking to be spared.
        if (texture._file) texture._dispensable = !std::exchange(texture._file->askedFor, false);
    });
}

void Texture::ReleaseMarked() {
    Lasting<LiveList<Texture>>().ForEach([](Texture& texture) {
        // A texture edited since it was marked has no file left, and its pixels exist nowhere
        // else, so it keeps them.
        if (!std::exchange(texture._dispensable, false) || !texture._file) return;
        // Letting go of a future from `std::async` waits for its read to end.
        texture._file->levels = {};
        texture._bitmap = {};
        texture._onDevice = false;
    });
}

} // namespace engine
