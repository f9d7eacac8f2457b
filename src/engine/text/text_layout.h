#pragma once

#include "engine/text/text_runs.h"

namespace engine {

/// A text broken into lines for a rectangle of some size. It is the same at every scale of the screen.
struct TextLayout {
    struct Line {
        /// From left to right, without the spaces at the line's end.
        std::vector<TextRun> runs;
        /// In font sizes.
        float width = 0;
    };

    /// The style's, or the one that fits best.
    float fontSize = 0;
    /// An empty text has one empty line.
    std::vector<Line> lines;

    static TextLayout Of(std::string_view text, const TextStyle& style, Vec2 room);
    /// What the lines cover, in the units of the room.
    Vec2 Size() const;
};

} // namespace engine
