/*
 * Cuts a text into runs that share a typeface, a script and an emphasis, and measures them. Each
 * visible character is first made into a candidate run, then either joins the last run or starts a
 * new one. Advances are taken at the end, when the runs are whole. A run can be cut again into
 * letters, for a word wider than its line.
 */
#include "engine/text/text_runs.h"

#include <utility>

#include "engine/text/typeface.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

/// An endless word must not become an endless texture.
constexpr std::size_t kLongestRunBytes = 96;

bool IsJoined(Script script) { return script == Script::Arabic || script == Script::Devanagari; }

bool FormsWords(Script script) { return script == Script::Alphabetic || IsJoined(script); }

/// Whether the character, which on its own would start `next`, belongs to `run`.
bool Continues(const TextRun& run, const TextRun& next, char32_t character) {
    // A newline marker has no face, so nothing is ever added to it.
    if (!run.face || next.before != TextRun::Break::Never || run.text.size() >= kLongestRunBytes) return false;
    // A mark joins even if its face or emphasis differs, so that it is not parted from its letter.
    if (IsMark(character)) return true;
    // Signs join the letters before them, but letters do not join a sign: "(ab)" gives "(" and
    // "ab)".
    const bool sameScript = next.script == run.script || next.script == Script::Common;
    return FormsWords(run.script) && sameScript && next.face == run.face && next.emphasis == run.emphasis;
}

std::vector<TextRun> Measured(std::vector<TextRun> runs) {
    for (TextRun& run : runs) run.advance = run.face ? run.face->Advance(run.text, run.script) : 0;
    return runs;
}

} // namespace

std::vector<TextRun> CutIntoRuns(std::string_view text, const TextStyle& style) {
    const Font& font = *(style.font ? style.font : Font::Default());
    std::vector<TextRun> runs;
    char32_t previous = 0;
    for (auto [character, emphasis] : ReadLetters(text, style.richText)) {
        // Must come before the test for invisible characters, which would drop the tab.
        if (character == U'\t') character = U' ';
        // The newline itself is then skipped as invisible, so the marker stays without text.
        if (character == U'\n') runs.push_back({.before = TextRun::Break::Forced});
        if (IsInvisible(character)) continue;

        TextRun next{"", &font.FaceFor(character, style.bold || emphasis.bold), ScriptOf(character), emphasis};
        if (MayBreakBetween(std::exchange(previous, character), character)) next.before = TextRun::Break::Allowed;
        if (runs.empty() || !Continues(runs.back(), next, character)) runs.push_back(next);
        AppendCharacter(runs.back().text, character);
    }
    return Measured(std::move(runs));
}

std::vector<TextRun> CutIntoLetters(const TextRun& run) {
    // Arabic and Devanagari letters take their shape from their neighbours, so such a run stays
    // whole even if it is too wide.
    if (run.script != Script::Alphabetic) return {run};
    std::vector<TextRun> letters;
    for (const char32_t character : DecodeUtf8(run.text)) {
        if (letters.empty() || !IsMark(character)) letters.push_back({"", run.face, run.script, run.emphasis});
        AppendCharacter(letters.back().text, character);
    }
    return Measured(std::move(letters));
}

} // namespace engine
