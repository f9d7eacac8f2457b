#pragma once

#include <string>

#include "engine/text/markup.h"
#include "engine/text/script.h"
#include "engine/text/text_style.h"

namespace engine {

/// Characters that are shaped and drawn as one: a word or a part of one, a space, a digit or an ideograph.
/// Digits stand alone so that ten pictures serve every number.
struct TextRun {
    /// What a line may do just before a run.
    enum class Break { Never, Allowed, Forced };

    std::string text;
    Typeface* face = nullptr;
    Script script = Script::Common;
    Emphasis emphasis;
    Break before = Break::Never;
    /// In font sizes.
    float advance = 0;
};

/// In reading order. Every line feed gives an empty run that forces a break.
std::vector<TextRun> CutIntoRuns(std::string_view text, const TextStyle& style);
/// A run for each of its letters, for a word that is longer than a line. Joined scripts stay whole.
std::vector<TextRun> CutIntoLetters(const TextRun& run);

} // namespace engine
