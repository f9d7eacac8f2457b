#include "engine/text/text_block.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/text/run_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

/// From the top of a line, in font sizes; it puts capitals and digits in the line's middle.
constexpr float kBaseline = 0.98f;
constexpr float kCaretWidth = 0.07f;
/// Larger letters are stretched.
constexpr int kLargestPixelSize = 256;

/// What stamps are rendered at, in pixels.
struct Raster {
    int pixelSize = 0, outline = 0;
    bool operator==(const Raster&) const = default;
};

/// A text that grows or shrinks passes through two sizes to the octave, not through every one.
int NextCoarseSize(float pixels) { return int(std::ceil(std::exp2(std::ceil(2 * std::log2(pixels)) / 2))); }

bool IsUprightAndEven(const Affine& placement) {
    return placement.x.y == 0 && placement.y.x == 0 && Approximately(placement.x.x, placement.y.y);
}

Vec2 InWholePixels(const Painter& painter, Vec2 way) {
    return glm::round(way * painter.PixelsPerUnit()) / painter.PixelsPerUnit();
}

/// One go at painting a text.
struct Pass {
    Painter& painter;
    Affine placement;
    Color color;
    float fontSize;
    /// Whether stamps go on the screen pixel for pixel.
    bool sharp;

    bool MayShow(const TextRun& run, Vec2 pen) const {
        const Rect reach{pen - fontSize, pen + Vec2(run.advance + 1, 2) * fontSize};
        return run.script != Script::Space && (placement * reach).Overlaps(painter.View());
    }

    /// Rounded from the line's start, so that the words of a sliding text keep their distances.
    Vec2 InWorld(Vec2 lineStart, Vec2 pen) const {
        if (!sharp) return placement * pen;
        const Vec2 corner = painter.View().min;
        return corner + InWholePixels(painter, placement * lineStart - corner) +
               InWholePixels(painter, placement.Direction(pen - lineStart));
    }

    void Paint(const RunStamp& stamp, int pixelSize, Vec2 start, Color ink) const {
        if (stamp.bounds.IsEmpty()) return;
        const Affine atPen{placement.x * fontSize / float(pixelSize), placement.y * fontSize / float(pixelSize), start};
        painter.DrawRect(stamp.page.Get(), atPen, stamp.bounds, ink.WithAlpha(ink.a * color.a), stamp.uvMin,
                         stamp.uvMax);
    }
};

} // namespace

struct TextBlock::State {
    enum Layer { kRim, kLetters };

    /// The start of a line's baseline, were the text set in `fontSize`.
    Vec2 LineStart(std::size_t line, float fontSize) const {
        const Vec2 anchor = Vec2(int(style.alignment) % 3, 2 - int(style.alignment) / 3) / 2.0f;
        const float above = (1 - anchor.y) * float(layout.lines.size()) - float(line);
        const Vec2 offset(-anchor.x * layout.lines[line].width, above * TextStyle::kLineHeight - kBaseline);
        return area.At(anchor) + offset * fontSize;
    }

    /// Answers whether the stamps can go on the screen pixel for pixel.
    bool ChooseRaster(float pixels) {
        const bool changing =
            drawnFrame + 1 == Clock::Frame() && drawnPixels > 0 && !Approximately(pixels, drawnPixels);
        drawnFrame = Clock::Frame();
        drawnPixels = pixels;

        const float capped = std::min(pixels, float(kLargestPixelSize));
        const int size = changing ? NextCoarseSize(capped) : int(capped + 0.01f);
        const int outline =
            int(std::clamp(std::round(style.outline / layout.fontSize * float(size)), 1.0f, float(size)));
        const Raster wanted{size, style.outline > 0 ? outline : 0};
        if (std::exchange(raster, wanted) != wanted) ForgetStamps();
        return !changing && pixels <= kLargestPixelSize;
    }

    void ForgetStamps() {
        std::size_t count = 0;
        for (const TextLayout::Line& line : layout.lines) count += line.runs.size();
        stamps.assign(count, {});
    }

    const RunStamp& Stamp(std::size_t index, const TextRun& run, Layer layer) {
        RunStamp& stamp = stamps[index][layer];
        if (!stamp.page) stamp = StampOf(run, raster.pixelSize, layer == kRim ? raster.outline : 0);
        return stamp;
    }

    void Paint(const Pass& pass, Layer layer) {
        std::size_t index = 0;
        for (std::size_t line = 0; line < layout.lines.size(); ++line) {
            const Vec2 start = LineStart(line, pass.fontSize);
            Vec2 pen = start;
            for (const TextRun& run : layout.lines[line].runs) {
                const Color ink =
                    layer == kRim ? style.outlineColor : run.emphasis.color.value_or(pass.color.WithAlpha(1));
                if (pass.MayShow(run, pen))
                    pass.Paint(Stamp(index, run, layer), raster.pixelSize, pass.InWorld(start, pen), ink);
                pen.x += run.advance * pass.fontSize;
                ++index;
            }
        }
    }

    std::string text;
    TextStyle style;
    Rect area;
    TextLayout layout{0, {{}}};

    Raster raster;
    /// For each run of each line, by layer.
    std::vector<std::array<RunStamp, 2>> stamps;
    std::uint64_t drawnFrame = 0;
    float drawnPixels = 0;
};

TextBlock::TextBlock() : _state(std::make_unique<State>()) {}
TextBlock::TextBlock(TextBlock&&) noexcept = default;
TextBlock& TextBlock::operator=(TextBlock&&) noexcept = default;
TextBlock::~TextBlock() = default;

void TextBlock::Set(std::string_view text, const TextStyle& style, const Rect& area) {
    State& state = *_state;
    const Vec2 oldRoom = std::exchange(state.area, area).Size();
    if (state.layout.fontSize > 0 && text == state.text && style == state.style && area.Size() == oldRoom) return;
    state.text = text;
    state.style = style;
    state.layout = TextLayout::Of(text, style, area.Size());
    state.ForgetStamps();
}

Vec2 TextBlock::Size() const { return _state->layout.Size(); }

float TextBlock::FontSize() const { return _state->layout.fontSize; }

Rect TextBlock::Caret() const {
    const auto& lines = _state->layout.lines;
    const Vec2 corner(lines.back().width, kBaseline - TextStyle::kLineHeight);
    return Rect::FromSize(_state->LineStart(lines.size() - 1, FontSize()) + corner * FontSize(),
                          Vec2(kCaretWidth, TextStyle::kLineHeight) * FontSize());
}

void TextBlock::Draw(Painter& painter, const Affine& placement, Color color) {
    State& state = *_state;
    const float scale = std::max(glm::length(placement.x), glm::length(placement.y)) * painter.PixelsPerUnit();
    if (!(FontSize() * scale >= 1) || color.a <= 0) return;

    // At rest a text gives up a fraction of a pixel of its size, to be sharp.
    const bool sharp = state.ChooseRaster(FontSize() * scale) && IsUprightAndEven(placement);
    const Pass pass{painter, placement, color, sharp ? float(state.raster.pixelSize) / scale : FontSize(), sharp};
    if (state.raster.outline > 0) state.Paint(pass, State::kRim);
    state.Paint(pass, State::kLetters);
}

} // namespace engine
