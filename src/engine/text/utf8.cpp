/*
 * Converts between UTF-8 and code points one character at a time. Decoding never fails: malformed
 * input turns into replacement characters, and each step takes at least one byte, so the loops
 * over a text end.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The lowest character that takes one byte, two, three and four, and the first that none can hold.
constexpr std::array<char32_t, 5> kLowest{0, 0x80, 0x800, 0x10000, 0x110000};
constexpr int kBitsPerFollower = 6;
constexpr unsigned kFollowerMark = 0x80, kFollowerBits = 0x3F;

bool IsSurrogate(char32_t character) { return character >= 0xD800 && character <= 0xDFFF; }

} // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < kLowest[1]) return lead;
    // The leading ones of the first byte count the bytes of the character: 0xE2 is 11100010, so
    // two follow. A stray follower has a single one and is turned down below.
    const auto followers = std::size_t(std::countl_one(lead) - 1);
    if (followers < 1 || followers > 3 || followers > text.size()) return kReplacement;

    char32_t character = lead & (kFollowerBits >> followers);
    for (const unsigned char byte : text.substr(0, followers)) {
        // Only the lead has been taken so far, so the next call starts at the byte after it.
        if ((byte & ~kFollowerBits) != kFollowerMark) return kReplacement;
        character = character << kBitsPerFollower | (byte & kFollowerBits);
    }
    text.remove_prefix(followers);
    // A character spelled with more bytes than it needs is refused: 0xC0 0x80 decodes to 0, which
    // is below 0x80.
    const bool valid = character >= kLowest[followers] && character < kLowest.back() && !IsSurrogate(character);
    return valid ? character : kReplacement;
}

void AppendCharacter(std::string& text, char32_t character) {
    constexpr std::array<char32_t, 4> kLeadMarks{0, 0xC0, 0xE0, 0xF0};
    std::size_t followers = 0;
    while (followers < 3 && character >= kLowest[followers + 1]) ++followers;
    // The lead holds the highest bits and the followers six each: 0x20AC becomes 0xE2 0x82 0xAC.
    text += char(kLeadMarks[followers] | character >> (kBitsPerFollower * followers));
    while (followers-- > 0) text += char(kFollowerMark | (character >> (kBitsPerFollower * followers) & kFollowerBits));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendCharacter(text, character);
    return text;
}

} // namespace engine
