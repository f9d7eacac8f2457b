#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// What the tags around a character make of it.
struct Emphasis {
    bool bold = false;
    std::optional<Color> color;

    bool operator==(const Emphasis&) const = default;
};

struct Letter {
    char32_t character;
    Emphasis emphasis;
};

/// With `tags`, `<b>` and `<color=red>`, `<color=#RRGGBB>` or `<color=#RRGGBBAA>` hold until their closing tags, and
/// nest. Anything else in angle brackets is text.
std::vector<Letter> ReadLetters(std::string_view text, bool tags);

} // namespace engine
