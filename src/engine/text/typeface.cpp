/*
 * Measures and renders runs of text through SDL_ttf, with one lasting object for each font file.
 * Measuring and rendering share a single opened font, so each sets its size, outline, script and
 * direction before relying on them, as the last call may have left others. Advances are taken at
 * one large size and cached as fractions of it. Pictures are rendered at the size asked for and
 * cut down to their ink, with the offset that puts them back in place.
 */
#include "engine/text/typeface.h"

#include <utility>

#include <SDL_ttf.h>

#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

/// Large, so that whole pixels measure finely and a layout holds at every scale.
constexpr int kMeasuringSize = 512;
// At this count the whole cache is emptied and fills afresh, which bounds its memory.
constexpr std::size_t kMostAdvancesKept = 4096;

// Map entries do not move when others are added, so the references that Of gives out stay good.
struct Typefaces : std::map<std::string, Typeface> {};

// Every other script, Common included, is set as Latin.
const char* ScriptCode(Script script) {
    return script == Script::Arabic ? "Arab" : script == Script::Devanagari ? "Deva" : "Latn";
}

/// The library moves ink that sticks out to the left of the pen, and counts what sticks out to the right as advance.
/// Between two spaces none does.
std::string Padded(const std::string& text) { return " " + text + " "; }

// The pitch is in bytes and a pixel has four of them. The narrowing cast leaves just the eight
// bits of alpha.
std::uint8_t InkAt(const SDL_Surface& surface, int column, int row) {
    const auto* pixels = static_cast<const std::uint32_t*>(surface.pixels);
    return std::uint8_t(pixels[row * (surface.pitch / 4) + column] >> surface.format->Ashift);
}

// The bounds start inside out, so a surface without ink gives an empty rectangle.
SDL_Rect InkBounds(const SDL_Surface& surface) {
    glm::ivec2 min(surface.w, surface.h), max(0);
    for (int row = 0; row < surface.h; ++row)
        for (int column = 0; column < surface.w; ++column) {
            if (InkAt(surface, column, row) == 0) continue;
            min = glm::min(min, {column, row});
            // One past the pixel, so ink in columns 3 to 5 gives a width of 6 - 3 = 3.
            max = glm::max(max, {column + 1, row + 1});
        }
    return min.x < max.x ? SDL_Rect{min.x, min.y, max.x - min.x, max.y - min.y} : SDL_Rect{};
}

/// `pen` is the start of the baseline on the surface.
Typeface::Print CutOut(const SDL_Surface& surface, glm::ivec2 pen) {
    const SDL_Rect ink = InkBounds(surface);
    Bitmap bitmap(ink.w, ink.h);
    for (int row = 0; row < ink.h; ++row)
        for (int column = 0; column < ink.w; ++column)
            bitmap.At(column, row) = {255, 255, 255, InkAt(surface, ink.x + column, ink.y + row)};
    // Rows count downwards and the corner upwards: ink from row 10 with the baseline at row 40
    // gives a corner 30 above it.
    return {std::move(bitmap), Vec2(ink.x - pen.x, pen.y - ink.y)};
}

} // namespace

/// The library's font, which is set to one size and one script at a time.
class Typeface::Opened {
public:
    explicit Opened(TTF_Font* font) : _font(font, &TTF_CloseFont) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    }

    TTF_Font* Font() const { return _font.get(); }

    void SetUp(Script script, int size, int outline) {
        // A new size or outline makes the library drop its cached glyphs, so both are set only on
        // a change.
        if (std::exchange(_size, size) != size) TTF_SetFontSize(Font(), size);
        if (TTF_GetFontOutline(Font()) != outline) TTF_SetFontOutline(Font(), outline);
        TTF_SetFontScriptName(Font(), ScriptCode(script));
        TTF_SetFontDirection(Font(), script == Script::Arabic ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    }

    int Width(const std::string& text) const {
        int width = 0;
        TTF_SizeUTF8(Font(), text.c_str(), &width, nullptr);
        return width;
    }

    /// How far down a rendering has its baseline: the library makes room for accents above the font's ascent.
    int Baseline(std::string_view text) const {
        int baseline = TTF_FontAscent(Font());
        while (!text.empty()) {
            int top = 0;
            TTF_GlyphMetrics32(Font(), TakeCharacter(text), nullptr, nullptr, nullptr, &top, nullptr);
            baseline = std::max(baseline, top);
        }
        return baseline;
    }

private:
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> _font;
    // The size at which Open opens the font, so a first measurement need not set it.
    int _size = kMeasuringSize;
};

Typeface& Typeface::Of(const std::string& file) { return Lasting<Typefaces>().try_emplace(file, file).first->second; }

Typeface::Typeface(std::string file) : _file(std::move(file)) {}

// Defined here because deleting an Opened needs its full definition.
Typeface::~Typeface() = default;

Typeface::Opened* Typeface::Open() {
    // Marked before the attempt, so a file that failed is neither tried nor warned of again.
    if (std::exchange(_tried, true)) return _opened.get();
    if (!TTF_WasInit()) TTF_Init();
    if (TTF_Font* font = TTF_OpenFont(_file.c_str(), kMeasuringSize))
        _opened = std::make_unique<Opened>(font);
    else
        Log::Warning(fmt::format("The font \"{}\" cannot be opened: {}", _file, TTF_GetError()));
    return _opened.get();
}

bool Typeface::Has(char32_t character) { return Open() && TTF_GlyphIsProvided32(_opened->Font(), character); }

float Typeface::Advance(const std::string& text, Script script) {
    if (const auto known = _advances.find(text); known != _advances.end()) return known->second;
    if (!Open()) return 0;
    if (_advances.size() >= kMostAdvancesKept) _advances.clear();
    _opened->SetUp(script, kMeasuringSize, /*outline=*/0);
    // Taking off the two spaces leaves the text alone: 506 - 250 = 256 pixels at size 512 is an
    // advance of 0.5.
    return _advances[text] = float(_opened->Width(Padded(text)) - _opened->Width(Padded(""))) / kMeasuringSize;
}

Typeface::Print Typeface::Render(const std::string& text, Script script, int pixelSize, int outline) {
    if (!Open()) return {};
    _opened->SetUp(script, pixelSize, /*outline=*/0);
    // Measured before the outline is set, because the library adds the outline to the sizes it
    // reports. The pen starts after the leading space.
    const glm::ivec2 pen(_opened->Width(" "), _opened->Baseline(text));
    _opened->SetUp(script, pixelSize, outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended(_opened->Font(), Padded(text).c_str(), {255, 255, 255, 255}), &SDL_FreeSurface);
    // An outline moves the start of the baseline right and down by its width.
    return surface ? CutOut(*surface, pen + outline) : Print();
}

} // namespace engine
