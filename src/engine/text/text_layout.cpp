/*
 * Breaks measured runs into lines, searches for a font size if the style asks for the best fit,
 * and puts each line into screen order. The text is cut into runs once; the search fills trial
 * lines from them at several sizes, and a last fill gives the result. Widths are in font sizes, so
 * the same runs serve every trial. Reordering comes last, because filling and trimming need the
 * reading order.
 */
#include "engine/text/text_layout.h"

#include <limits>
#include <span>
#include <utility>

namespace engine {
namespace {

using Line = TextLayout::Line;
using Runs = std::span<const TextRun>;
using Break = TextRun::Break;

/// In font sizes: a text fits a room of exactly its own size, whatever the rounding.
constexpr float kSlack = 0.001f;
constexpr float kFitPrecision = 0.25f;

bool IsSpace(const TextRun& run) { return run.script == Script::Space; }

/// Without the spaces at the end.
float WidthOf(Runs runs) {
    // The pen moves over every run, but the width follows only at runs that are not spaces, so
    // spaces between words count.
    float pen = 0, width = 0;
    for (const TextRun& run : runs) {
        pen += run.advance;
        if (!IsSpace(run)) width = pen;
    }
    return width;
}

/// Fills lines of a width, in font sizes, word by word.
class LineFiller {
public:
    LineFiller(Runs runs, float width) : _width(width + kSlack) {
        while (!runs.empty()) {
            // The search starts at the second run, so a word has at least one run and the loop
            // always advances.
            const auto end = std::find_if(runs.begin() + 1, runs.end(), StartsWord);
            AddWord({runs.begin(), end});
            runs = {end, runs.end()};
        }
        for (Line& line : lines) {
            while (!line.runs.empty() && IsSpace(line.runs.back())) line.runs.pop_back();
            // Measured again, because the sum kept while filling includes the spaces just removed.
            line.width = WidthOf(line.runs);
        }
    }

    std::vector<Line> lines{1};
    bool brokeAWord = false;

private:
    static bool StartsWord(const TextRun& run) { return run.before != Break::Never; }

    void AddWord(Runs word) {
        // The first run of such a word is only the marker for the newline. It is dropped once it
        // has opened the line, and what remains may be empty.
        if (word.front().before == Break::Forced) {
            lines.emplace_back();
            word = word.subspan(1);
        }
        // A word carries the spaces after it, but they are not counted here, so they may hang over
        // the edge until they are trimmed. With a width of 10, a line at 6 still takes a word of 4
        // and its space.
        MakeRoomFor(WidthOf(word));
        if (WidthOf(word) > _width) return AddLetterByLetter(word);
        for (const TextRun& run : word) Add(run);
    }

    void AddLetterByLetter(Runs word) {
        // `Fits` refuses a size at which this happens, so best fit prefers smaller letters to a
        // broken word.
        brokeAWord = true;
        for (const TextRun& run : word)
            for (const TextRun& letter : CutIntoLetters(run)) {
                if (!IsSpace(letter)) MakeRoomFor(letter.advance);
                Add(letter);
            }
    }

    void MakeRoomFor(float width) {
        // An empty line is never skipped, so a letter wider than the room still gets a place.
        if (!lines.back().runs.empty() && lines.back().width + width > _width) lines.emplace_back();
    }

    void Add(const TextRun& run) {
        lines.back().runs.push_back(run);
        lines.back().width += run.advance;
    }

    float _width;
};

LineFiller Fill(Runs runs, const TextStyle& style, Vec2 room, float fontSize) {
    // With an infinite width only newlines start lines. A size of 0 also goes this way, which
    // avoids the division.
    return {runs, style.wrap && fontSize > 0 ? room.x / fontSize : std::numeric_limits<float>::infinity()};
}

bool Fits(Runs runs, const TextStyle& style, Vec2 room, float fontSize) {
    LineFiller filled = Fill(runs, style, room, fontSize);
    const Vec2 excess = TextLayout{fontSize, std::move(filled.lines)}.Size() - room;
    // The excess is in units of the room, so the slack is scaled by the font size.
    return !filled.brokeAWord && std::max(excess.x, excess.y) <= kSlack * fontSize;
}

float BestSize(Runs runs, const TextStyle& style, Vec2 room) {
    // Starts from the largest size at which a single line has room in height, kept within the
    // style's limits.
    float large = std::min(style.maxSize, std::max(style.minSize, room.y / TextStyle::kLineHeight));
    if (Fits(runs, style, room, large)) return large;
    float small = std::min(style.minSize, large);
    // From here `large` is known not to fit, and `small` is the minimum or a size that did fit.
    // Between 10 and 40 the gap halves from 30 to about 0.23 in seven trials. The minimum is
    // returned untested if nothing larger fits.
    for (float gap = large - small; gap > kFitPrecision; gap /= 2) {
        const float middle = (small + large) / 2;
        (Fits(runs, style, room, middle) ? small : large) = middle;
    }
    return small;
}

bool IsRightToLeft(const TextRun& run) { return run.script == Script::Arabic; }
bool IsNeutral(const TextRun& run) { return IsSpace(run) || run.script == Script::Common; }
bool IsLettered(const TextRun& run) { return !IsNeutral(run) && run.script != Script::Digit; }

/// Turns a line from reading order to the order on the screen: what runs against the text's direction is reversed,
/// with the spaces and signs inside it.
void OrderForDisplay(std::vector<TextRun>& runs, bool rightToLeft) {
    // Digits go with a left-to-right text but against a right-to-left one. Each digit is a run of
    // its own, so the 1 and 2 of "12" are swapped here and swapped back when the whole line is
    // reversed.
    const auto goesWith = [&](const TextRun& run) {
        return rightToLeft ? IsRightToLeft(run) : !IsNeutral(run) && !IsRightToLeft(run);
    };
    const auto goesAgainst = [&](const TextRun& run) { return !IsNeutral(run) && !goesWith(run); };
    for (auto first = runs.begin(); (first = std::find_if(first, runs.end(), goesAgainst)) != runs.end();) {
        // The stretch reaches to the next run that goes with the text, then gives back the spaces
        // and signs at its end. It stops at `first` at the latest, which is not neutral.
        auto end = std::find_if(first, runs.end(), goesWith);
        while (IsNeutral(*std::prev(end))) --end;
        std::reverse(std::exchange(first, end), end);
    }
    // Arabic A and B around Latin x and y, read as "A x y B", become "A y x B" above and "B x y A"
    // here.
    if (rightToLeft) std::reverse(runs.begin(), runs.end());
}

} // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 room) {
    const std::vector<TextRun> runs = CutIntoRuns(text, style);
    const float fontSize = style.bestFit ? BestSize(runs, style, room) : style.fontSize;
    TextLayout layout{fontSize, Fill(runs, style, room, fontSize).lines};

    // The first run with letters sets the direction for all lines. Without one the text runs left
    // to right.
    const auto firstWord = std::find_if(runs.begin(), runs.end(), IsLettered);
    for (Line& line : layout.lines) OrderForDisplay(line.runs, firstWord != runs.end() && IsRightToLeft(*firstWord));
    return layout;
}

Vec2 TextLayout::Size() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return Vec2(width, float(lines.size()) * TextStyle::kLineHeight) * fontSize;
}

} // namespace engine
