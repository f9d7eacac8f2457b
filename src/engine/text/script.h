#pragma once

namespace engine {

/// The kinds of writing that are set in different ways.
enum class Script {
    /// Punctuation and signs, which go with the letters before them.
    Common,
    /// Latin, Greek, Cyrillic and whatever else runs left to right in plain words.
    Alphabetic,
    Digit,
    Space,
    Arabic,
    Devanagari,
    /// Chinese and Japanese: a line may break between any two characters.
    Ideographic,
};

Script ScriptOf(char32_t character);
/// An accent or a joiner, which stays with the character before it.
bool IsMark(char32_t character);
/// A control character or another that takes no room and has no picture.
bool IsInvisible(char32_t character);
bool MayBreakBetween(char32_t before, char32_t after);

} // namespace engine
