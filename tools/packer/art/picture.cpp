#include "packer/art/picture.h"

#include <array>
#include <memory>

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

/// The box around the ink, with its corners cut off as far as they are empty, where that pays.
std::vector<Vec2> Outline(const Layer& layer) {
    const std::optional<Rect> ink = InkBox(layer.pixels);
    if (!ink || layer.pixels.IsOpaque()) return {};
    const Vec2 size(layer.pixels.width, layer.pixels.height);
    const auto fringed = [&](const Rect& rect) {
        const Rect grown{rect.min - kFringe, rect.max + kFringe};
        return layer.bleeds ? grown.Intersection({Vec2(0), size}) : grown;
    };
    const Rect box = fringed(*ink);
    constexpr std::array kCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};

    std::vector<Vec2> outline;
    for (std::size_t index = 0; index < kCorners.size(); ++index) {
        const Vec2& corner = kCorners[index];
        float cut = 1;
        ForEachInk(layer.pixels, [&](const Rect& pixel) {
            const Vec2 gap = glm::abs(fringed(pixel).At(corner) - box.At(corner)) / box.Size();
            cut = std::min(cut, gap.x + gap.y);
        });
        const float saved = cut * cut * box.Width() * box.Height() / 2;
        if (saved < kPixelsPerEdgePixel * glm::length(box.Size())) cut = 0;
        outline.push_back(box.At(Lerp(corner, kCorners[(index + 3) % 4], cut)) / size);
        if (cut > 0) outline.push_back(box.At(Lerp(corner, kCorners[(index + 1) % 4], cut)) / size);
    }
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
    picture.border = drawing.border;
    picture.tiles = drawing.tiles;
    return picture;
}

} // namespace packer
