#include "engine/text/run_atlas.h"

#include <tuple>
#include <utility>

#include "engine/core/lasting.h"
#include "engine/text/text_runs.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

/// Small, because a page goes to the graphics card anew whenever a stamp is added.
constexpr int kPageSide = 512;
/// Keeps neighbours out of each other when a text is drawn a little smaller than its stamps.
constexpr int kMargin = 2;
constexpr std::size_t kMostPixels = std::size_t(24) * kPageSide * kPageSide;
constexpr Pixel kBlank{255, 255, 255, 0};

/// Pages that are filled shelf by shelf, and all thrown away when there are too many.
class Atlas {
public:
    RunStamp Find(const TextRun& run, int pixelSize, int outline) {
        const auto known = _stamps.find(std::tie(run.face, pixelSize, outline, run.text));
        if (known != _stamps.end() && known->second.page) return known->second;
        const RunStamp stamp = Add(run.face->Render(run.text, run.script, pixelSize, outline));
        return _stamps[{run.face, pixelSize, outline, run.text}] = stamp;
    }

private:
    RunStamp Add(const Typeface::Print& print) {
        const Bitmap& ink = print.bitmap;
        const glm::ivec2 size(ink.width, ink.height), at = Reserve(size + 2 * kMargin) + kMargin;
        Bitmap& page = _pages.back()->EditPixels();
        page.Paste(ink, at.x, at.y);

        // A blank pixel all round keeps the edges soft when the text is turned.
        const Vec2 topLeft = Vec2(at - 1), framed = Vec2(size + 2), pageSize(page.width, page.height);
        const Rect bounds = Rect::FromSize(print.corner + Vec2(-1, 1 - framed.y), framed);
        return {_pages.back(), ink.pixels.empty() ? Rect() : bounds, (topLeft + Vec2(0, framed.y)) / pageSize,
                (topLeft + Vec2(framed.x, 0)) / pageSize};
    }

    /// The top left corner of a free place on the last page.
    glm::ivec2 Reserve(glm::ivec2 size) {
        if (!FitsAtPen(size)) _pen = {0, _shelfBottom};
        if (!FitsAtPen(size)) AddPage(glm::max(size, kPageSide));
        _shelfBottom = std::max(_shelfBottom, _pen.y + size.y);
        return std::exchange(_pen, {_pen.x + size.x, _pen.y});
    }

    bool FitsAtPen(glm::ivec2 size) const {
        if (_pages.empty() || !_pages.back()) return false;
        return _pen.x + size.x <= _pages.back()->Width() && _pen.y + size.y <= _pages.back()->Height();
    }

    void AddPage(glm::ivec2 size) {
        if (_pixels >= kMostPixels) Empty();
        _pages.push_back(Asset::Create<Texture>(Bitmap(size.x, size.y, kBlank)));
        _pixels += std::size_t(size.x) * std::size_t(size.y);
        _pen = {0, 0};
        _shelfBottom = 0;
    }

    /// The pages last to the end of the frame, for what has been painted from them already.
    void Empty() {
        for (const Ref<Texture>& page : _pages) Destroy(page);
        *this = {};
    }

    std::map<std::tuple<Typeface*, int, int, std::string>, RunStamp, std::less<>> _stamps;
    std::vector<Ref<Texture>> _pages;
    std::size_t _pixels = 0;
    glm::ivec2 _pen{0};
    int _shelfBottom = 0;
};

} // namespace

RunStamp StampOf(const TextRun& run, int pixelSize, int outlinePixels) {
    return Lasting<Atlas>().Find(run, pixelSize, outlinePixels);
}

} // namespace engine
