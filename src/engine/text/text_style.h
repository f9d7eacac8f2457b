#pragma once

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace engine {

/// Where a text sits in its rectangle, numbered row by row.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// How a text is set. Sizes are in the units of its rectangle. What does not fit sticks out; nothing is cut.
struct TextStyle {
    /// From one baseline to the next, in font sizes.
    static constexpr float kLineHeight = 1.2f;

    /// Empty for the built-in one.
    Ref<Font> font;
    float fontSize = 24;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool bold = false;
    /// Whether `<b>` and `<color=...>` are tags.
    bool richText = true;
    bool wrap = true;
    /// In place of `fontSize`, the largest size between the two limits at which the text fits with its words whole.
    bool bestFit = false;
    float minSize = 10, maxSize = 40;
    /// The width of a rim around the letters.
    float outline = 0;
    Color outlineColor = kBlack;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
