/*
 * Splits a text into characters, each with the boldness and colour in force where it stands. At
 * every step the front of the text is either a known tag, which is removed and changes the state,
 * or one character, which is stored with the current state.
 */
#include "engine/text/markup.h"

#include "engine/core/hex_color.h"
#include "engine/core/strings.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr std::string_view kColorTag = "color=";
constexpr std::size_t kLongestTag = std::string_view("<color=#RRGGBBAA>").size();

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000000"},  {"white", "#FFFFFF"}, {"red", "#FF0000"},  {"orange", "#FFA500"},
    {"yellow", "#FFFF00"}, {"green", "#008000"}, {"blue", "#0000FF"},
};

std::optional<Color> ParseColor(std::string_view text) {
    // Names become hex digits first, so both spellings end in the same parser.
    for (const auto& [name, digits] : kColorNames)
        if (EqualsIgnoreCase(text, name)) text = digits;
    return ParseHexColor(text);
}

/// The tags that have been opened and not yet closed.
class OpenTags {
public:
    /// Takes a known tag off the start of the text.
    bool Take(std::string_view& text) {
        // The bracket is sought in the first 17 bytes only, so a long text is not scanned to its
        // end at each character. For "<b>" it is found at 2, and the tag is the one byte between.
        const std::size_t end = text.substr(0, kLongestTag).find('>');
        if (!text.starts_with('<') || end == text.npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    Emphasis Current() const { return {_bold > 0, _colors.empty() ? std::nullopt : std::optional(_colors.back())}; }

private:
    // A closing tag with nothing to close is refused like an unknown one, and so shows as text.
    bool Apply(std::string_view tag) {
        const auto color = tag.starts_with(kColorTag) ? ParseColor(tag.substr(kColorTag.size())) : std::nullopt;
        if (color)
            _colors.push_back(*color);
        else if (tag == "/color" && !_colors.empty())
            _colors.pop_back();
        else if (tag == "b")
            ++_bold;
        else if (tag == "/b" && _bold > 0)
            --_bold;
        else
            return false;
        return true;
    }

    // A count, not a flag: in "<b><b>x</b>y" the y is still bold.
    int _bold = 0;
    std::vector<Color> _colors;
};

} // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool tags) {
    std::vector<Letter> letters;
    letters.reserve(text.size());
    OpenTags open;
    while (!text.empty())
        if (!tags || !open.Take(text)) letters.push_back({TakeCharacter(text), open.Current()});
    return letters;
}

} // namespace engine
