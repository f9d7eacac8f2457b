#pragma once

#include <memory>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/render/levels.h"

namespace engine {

/// A picture that can be drawn. Texture points run from (0, 0) at its top left to (1, 1).
class Texture : public Asset {
public:
    /// A texture of the content is drawn small from copies that are halved up to this many times.
    static constexpr int kHalvings = 4;

    explicit Texture(Bitmap bitmap = {});
    /// What `WriteFiles` left, of a known size; it is not read until it is needed.
    Texture(std::string file, int width, int height);
    ~Texture() override;

    /// The picture as a PNG, for `Pixels`, and its packed levels beside it, for drawing.
    static void WriteFiles(const std::string& file, const Bitmap& bitmap);

    int Width() const;
    int Height() const;
    /// Throws when its file cannot be read.
    const Bitmap& Pixels() const;
    /// The change shows when the texture is next drawn. Ask again for each change.
    Bitmap& EditPixels();
    /// The same, for a change within these rows, counted from the top: once the texture has been drawn, only they go
    /// to the graphics device again, which is what makes painting on a large picture cheap. The size must stay.
    Bitmap& EditRows(int firstRow, int rowCount);

    void Prefetch() override;
    bool IsReady() override;
    /// Off unless a window shows every frame: then nothing is read ahead, and every texture counts as ready.
    static inline bool readsAhead = false;

    // For the graphics device.

    /// Gives all its levels. Throws when its file cannot be read.
    void HandOver(const TakeStrip& take) const;
    /// How many halved copies `HandOver` gives after the picture, where the picture is large enough for them.
    int Halvings() const { return _file ? kHalvings : 0; }
    /// Whether `HandOver` has been called since it was last edited or released. An edit of some rows leaves it there.
    bool IsOnDevice() const { return _onDevice; }
    /// Whether the device holds all but some rows, which `HandOverChangedRows` gives.
    bool HasChangedRows() const { return _changedRows.has_value(); }
    void HandOverChangedRows(const TakeStrip& take) const;
    /// It is in the frame being drawn, and so is spared from the next release.
    void NoteDrawn() const { _dispensable = false; }
    /// Condemns every texture of the content that has not been prefetched since the last time.
    static void MarkUnused();
    /// Lets go of the pixels of those that have not been drawn or prefetched since they were marked.
    static void ReleaseMarked();

private:
    struct File;

    /// None once it has been edited.
    std::unique_ptr<File> _file;
    mutable Bitmap _bitmap;
    mutable bool _onDevice = false, _dispensable = false;
    /// From the first to past the last, while the device holds the rest.
    mutable std::optional<std::pair<int, int>> _changedRows;
};

} // namespace engine
