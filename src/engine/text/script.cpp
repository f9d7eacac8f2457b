/*
 * Sorts characters by script and tells where a line may break. The script comes from a table of
 * ranges; the break rule combines it with the marks and with two sets of punctuation. Nothing here
 * keeps state.
 */
#include "engine/text/script.h"

#include <string_view>

namespace engine {
namespace {

struct Block {
    char32_t first, last;
    Script script;
};

/// The first that holds a character decides.
constexpr Block kBlocks[] = {
    {U' ', U' ', Script::Space},      {U'0', U'9', Script::Digit},           {U'A', U'Z', Script::Alphabetic},
    {U'a', U'z', Script::Alphabetic}, {0x0000, 0x00BF, Script::Common},      {0x0660, 0x0669, Script::Digit},
    {0x06F0, 0x06F9, Script::Digit},  {0x0600, 0x077F, Script::Arabic},      {0x0900, 0x097F, Script::Devanagari},
    {0x2000, 0x2BFF, Script::Common}, {0x2E80, 0x9FFF, Script::Ideographic}, {0xF900, 0xFAFF, Script::Ideographic},
    {0xFB50, 0xFDFF, Script::Arabic}, {0xFE70, 0xFEFC, Script::Arabic},      {0xFF00, 0xFFEF, Script::Ideographic},
};

// Closing signs and small kana, which must not begin a line; the set below must not end one.
constexpr std::u32string_view kNeverFirst = U"!),.:;?]…、。〉》」』】ーっゃゅょッャュョ！），．：；？";
constexpr std::u32string_view kNeverLast = U"([〈《「『【（";

bool IsAmong(char32_t character, std::u32string_view set) { return set.find(character) != set.npos; }

} // namespace

Script ScriptOf(char32_t character) {
    // The order of the table matters, as ranges overlap: '7' is found as a digit before the wide
    // range from 0 to 0xBF could make it Common.
    for (const Block& block : kBlocks)
        if (character >= block.first && character <= block.last) return block.script;
    // Characters outside the table, such as é, count as letters.
    return Script::Alphabetic;
}

bool IsMark(char32_t character) {
    return (character >= 0x0300 && character <= 0x036F) || IsAmong(character, U"\u200C\u200D\u3099\u309A");
}

bool IsInvisible(char32_t character) {
    return character < U' ' || (character >= 0x7F && character <= 0x9F) ||
           IsAmong(character, U"\u00AD\u200B\u200E\u200F\uFE0F\uFEFF");
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // The prohibitions come before the permissions, so 。 stays with the ideograph before it. No
    // break comes before a space, only after it.
    if (after == U' ' || IsMark(after) || IsAmong(after, kNeverFirst) || IsAmong(before, kNeverLast)) return false;
    return before == U' ' || ScriptOf(before) == Script::Ideographic || ScriptOf(after) == Script::Ideographic;
}

} // namespace engine
