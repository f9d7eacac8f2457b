#pragma once

#include "engine/render/texture.h"

namespace engine {

struct TextRun;

/// The picture of a run of text at one size, on a shared texture.
struct RunStamp {
    /// Gone once the atlas has been emptied: ask again.
    Ref<Texture> page;
    /// In pixels from the start of the baseline; empty for a run without ink.
    Rect bounds;
    Vec2 uvMin{0}, uvMax{0};
};

/// Renders the run the first time it is asked for at this size. All texts share a few textures, so they batch.
RunStamp StampOf(const TextRun& run, int pixelSize, int outlinePixels);

} // namespace engine
