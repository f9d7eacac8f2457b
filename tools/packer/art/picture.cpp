#include "packer/art/picture.h"

#include <array>
#include <limits>
#include <memory>
#include <tuple>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

using namespace engine;

namespace packer {
namespace {

/// Room for the soft edge, which spreads when a sprite is drawn small. In texture pixels.
constexpr float kFringe = 2;
/// A cut corner adds an edge across the sprite. Pixels are shaded in blocks, so those along an edge are shaded twice.
constexpr float kPixelsPerEdgePixel = 6;
/// Measuring is a little coarse; what is empty is trimmed away afterwards.
constexpr float kMeasuringMargin = 2;

/// Turns the gloss black, leaving its shape, its opacity and whatever covers it as they are.
constexpr std::string_view kBlackGloss =
    R"(<style>.gloss{filter:url(#black-gloss)}</style>)"
    R"(<filter id="black-gloss" filterUnits="userSpaceOnUse" x="-9999" y="-9999" width="19998" height="19998">)"
    R"(<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0"/></filter>)";

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void Check(const Drawing& drawing, GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    drawing.source.Fail(Trim(message));
}

Handle Parse(const Drawing& drawing, std::string_view page, std::string_view extra = {}) {
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" {}>{}{}</svg>)", page,
        drawing.body, extra);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                  g_object_unref);
    Check(drawing, error);
    return handle;
}

/// Around all that is drawn, on a grid of pixels that starts at the pivot, wherever it lies on the sheet.
Rect Measure(const Drawing& drawing) {
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Parse(drawing, "").get(), nullptr, &viewport, &ink, nullptr, &error);
    Check(drawing, error);
    const Rect drawn = Rect::FromSize(Vec2(ink.x, ink.y), Vec2(ink.width, ink.height));
    const Vec2 origin = drawing.pivot.value_or(drawn.min);
    return {origin + (glm::floor((drawn.min - origin) * drawing.density) - kMeasuringMargin) / drawing.density,
            origin + (glm::ceil((drawn.max - origin) * drawing.density) + kMeasuringMargin) / drawing.density};
}

/// The pixels come premultiplied.
Bitmap Rasterize(const Drawing& drawing, const Rect& area, std::string_view extra = {}) {
    const Vec2 size = glm::max(glm::round(area.Size() * drawing.density), 1.0f);
    if (constexpr int most = kLargestPage - 2 * kGutter; size.x > most || size.y > most)
        drawing.source.Fail(fmt::format("at {} by {} pixels the sprite is larger than {}", size.x, size.y, most));
    const std::string page = fmt::format(R"(viewBox="{} {} {} {}" preserveAspectRatio="none")", area.min.x, area.min.y,
                                         area.Width(), area.Height());
    const Handle handle = Parse(drawing, page, extra);

    Bitmap bitmap(int(size.x), int(size.y));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * int(sizeof(Pixel)));
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    Check(drawing, error);
    for (Pixel& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b); // cairo keeps blue first
    return bitmap;
}

Bitmap Unpremultiplied(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        const auto full = [&](int channel) {
            return std::uint8_t(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
        };
        if (pixel.a > 0) pixel = {full(pixel.r), full(pixel.g), full(pixel.b), pixel.a};
    }
    return bitmap;
}

/// The light that the gloss adds to the picture: what is lost when the gloss is black.
Bitmap GlossLight(Bitmap whole, const Bitmap& withBlackGloss) {
    constexpr int kRoundingNoise = 2;
    for (std::size_t index = 0; Pixel & pixel : whole.pixels) {
        const Pixel dark = withBlackGloss.pixels[index++];
        const auto lost = [](int from, int to) { return std::uint8_t(from - to > kRoundingNoise ? from - to : 0); };
        pixel = {lost(pixel.r, dark.r), lost(pixel.g, dark.g), lost(pixel.b, dark.b)};
        pixel.a = std::max({pixel.r, pixel.g, pixel.b});
    }
    return whole;
}

/// Calls with the square of each pixel that shows, counted from the lower left.
void ForEachInk(const Bitmap& bitmap, auto&& visit) {
    for (int row = 0; row < bitmap.height; ++row)
        for (int column = 0; column < bitmap.width; ++column)
            if (bitmap.At(column, row).a > 0) visit(Rect::FromSize(Vec2(column, bitmap.height - 1 - row), Vec2(1)));
}

std::optional<Rect> InkBox(const Bitmap& bitmap) {
    std::optional<Rect> box;
    ForEachInk(bitmap, [&](const Rect& pixel) { box = box ? box->Union(pixel) : pixel; });
    return box;
}

/// Nothing when nothing shows.
std::optional<Layer> Trimmed(const Layer& layer) {
    const Bitmap& all = layer.pixels;
    const std::optional<Rect> ink = InkBox(all);
    if (!ink) return std::nullopt;
    const Vec2 size(all.width, all.height);
    return Layer{all.Part(int(ink->min.x), all.height - int(ink->max.y), int(ink->Width()), int(ink->Height())),
                 {layer.bounds.At(ink->min / size), layer.bounds.At(ink->max / size)}};
}

/// How much a convex outline may have corners. Each costs an edge across the sprite and a triangle, which a driver
/// sets up on one thread before any of the frame is drawn: past six, a fullest head loses more than its pixels save.
constexpr std::size_t kMostCorners = 6;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float AreaOf(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area / 2;
}

/// The convex hull, anticlockwise, without points on its edges.
std::vector<Vec2> Hull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(2 * points.size());
    std::size_t count = 0;
    const auto add = [&](Vec2 point, std::size_t least) {
        while (count >= least && Cross(hull[count - 1] - hull[count - 2], point - hull[count - 2]) <= 0) --count;
        hull[count++] = point;
    };
    for (const Vec2& point : points) add(point, 2);
    const std::size_t lower = count + 1;
    for (auto point = points.rbegin() + 1; point != points.rend(); ++point) add(*point, lower);
    hull.resize(count > 1 ? count - 1 : count);
    return hull;
}

/// Takes away corners until there are few enough, each time the edge whose neighbours, carried on until they meet
/// within the box, add the least area. It only grows, and stays in the box, so that no cut to it adds corners again.
void Simplify(std::vector<Vec2>& hull, const Rect& box) {
    while (hull.size() > kMostCorners) {
        const std::size_t n = hull.size();
        std::size_t best = n;
        Vec2 bestPoint{0};
        float bestArea = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 before = hull[(i + n - 1) % n], a = hull[i], b = hull[(i + 1) % n], after = hull[(i + 2) % n];
            const Vec2 forward = a - before, backward = b - after;
            const float turn = Cross(forward, backward);
            if (turn == 0) continue;
            const float s = Cross(b - a, backward) / turn, t = Cross(b - a, forward) / turn;
            if (s < 0 || t < 0) continue;
            const Vec2 meeting = a + forward * s;
            if (!box.Contains(meeting)) continue;
            const float added = std::abs(Cross(meeting - a, b - a)) / 2;
            if (added < bestArea) std::tie(best, bestPoint, bestArea) = std::tuple(i, meeting, added);
        }
        if (best == n) return hull.clear();
        hull[best] = bestPoint;
        hull.erase(hull.begin() + std::ptrdiff_t((best + 1) % n));
    }
}

/// The convex polygon cut to the rectangle.
std::vector<Vec2> Within(std::vector<Vec2> polygon, const Rect& box) {
    for (int axis : {0, 1})
        for (float side : {-1.0f, 1.0f}) {
            const float limit = side < 0 ? box.min[axis] : box.max[axis];
            std::vector<Vec2> kept;
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
                const float depthA = side * (limit - a[axis]), depthB = side * (limit - b[axis]);
                if (depthA >= 0) kept.push_back(a);
                if ((depthA >= 0) != (depthB >= 0)) kept.push_back(glm::mix(a, b, depthA / (depthA - depthB)));
            }
            polygon = std::move(kept);
        }
    return polygon;
}

/// A convex polygon of few corners around the ink and its fringe, where that saves enough to pay for its edges.
std::vector<Vec2> Outline(const Layer& layer) {
    const std::optional<Rect> ink = InkBox(layer.pixels);
    if (!ink || layer.pixels.IsOpaque()) return {};
    const Vec2 size(layer.pixels.width, layer.pixels.height);
    const auto fringed = [&](const Rect& rect) {
        const Rect grown{rect.min - kFringe, rect.max + kFringe};
        return layer.bleeds ? grown.Intersection({Vec2(0), size}) : grown;
    };
    const Rect box = fringed(*ink);

    // The outer pixels of each row are enough for the hull.
    std::vector<Vec2> points;
    std::vector<std::optional<Rect>> rows(std::size_t(layer.pixels.height));
    ForEachInk(layer.pixels, [&](const Rect& pixel) {
        std::optional<Rect>& row = rows[std::size_t(pixel.min.y)];
        row = row ? row->Union(pixel) : pixel;
    });
    for (const std::optional<Rect>& row : rows)
        if (row)
            for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
                points.push_back(Rect{row->min - kFringe, row->max + kFringe}.At(corner));
    std::vector<Vec2> outline = Hull(std::move(points));
    Simplify(outline, box);
    outline = Within(std::move(outline), box);

    const float boxArea = box.Width() * box.Height();
    const float edges = kPixelsPerEdgePixel * glm::length(box.Size()) * std::max(float(outline.size()) - 4, 0.0f) / 4;
    if (outline.size() < 3 || boxArea - AreaOf(outline) < edges) {
        outline = {box.At({0, 0}), box.At({1, 0}), box.At({1, 1}), box.At({0, 1})};
    }
    for (Vec2& corner : outline) corner /= size;
    return outline;
}

void MoveToPivot(Layer& layer, Vec2 pivot, float unit) {
    layer.bounds = {(layer.bounds.min - pivot) / unit, (layer.bounds.max - pivot) / unit};
}

} // namespace

Picture Render(const Drawing& drawing) {
    const Affine upright{.y = {0, -1}};
    const Rect area = drawing.frame ? *drawing.frame : Measure(drawing);
    const Bitmap rendered = Rasterize(drawing, area);

    Picture picture{drawing.name, drawing.source, {Unpremultiplied(rendered), upright * area}};
    if (!drawing.frame) {
        std::optional<Layer> trimmed = Trimmed(picture.whole);
        if (!trimmed) drawing.source.Fail("the sprite draws nothing");
        picture.whole = std::move(*trimmed);
    }
    if (drawing.hasGloss)
        picture.gloss =
            Trimmed({Unpremultiplied(GlossLight(rendered, Rasterize(drawing, area, kBlackGloss))), upright * area});

    const Vec2 pivot = drawing.pivot ? upright * *drawing.pivot : picture.whole.bounds.Center();
    MoveToPivot(picture.whole, pivot, drawing.unit);
    if (picture.gloss) MoveToPivot(*picture.gloss, pivot, drawing.unit);
    picture.whole.bleeds = drawing.frame || picture.whole.pixels.IsOpaque();
    picture.outline = Outline(picture.whole);
    if (picture.gloss) picture.glossOutline = Outline(*picture.gloss);
    picture.border = drawing.border;
    picture.tiles = drawing.tiles;
    return picture;
}

} // namespace packer
