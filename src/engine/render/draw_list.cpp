#include "engine/render/draw_list.h"

#include <array>

namespace engine {
namespace {

constexpr std::array kUnitSquare{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
/// Turning blending off takes a draw call of its own, which only a picture of this many pixels pays for.
constexpr float kLeastUnblendedArea = 200 * 200;

Color Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return {Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha, alpha};
}

/// Places the unit square on the rectangle.
Affine Onto(const Rect& rect) { return {{rect.Width(), 0}, {0, rect.Height()}, rect.min}; }

} // namespace

void DrawList::Begin(Vec2 screenSize) {
    _clips.assign(1, {Vec2(0), screenSize});
    Clear(kBlack);
}

void DrawList::SetView(const Rect& world) {
    _view = world;
    _toScreen = Onto(_clips.front()) * Onto(world).Inverse();
}

void DrawList::Clear(Color color) {
    DropAll();
    _background = color;
}

void DrawList::DropAll() {
    _background.reset();
    _points.clear();
    _indices.clear();
    _batches.clear();
}

bool DrawList::FillsScreen(const Affine& unitSquare) const {
    if (_clips.back() != _clips.front()) return false;
    const Rect pixelCenters{Vec2(0.5f), ScreenSize() - 0.5f};
    const Rect needed = unitSquare.Inverse() * pixelCenters;
    return needed.min.x > 0 && needed.min.y > 0 && needed.max.x < 1 && needed.max.y < 1;
}

void DrawList::AddPatch(const auto& patch, std::span<const Vec2> outline, const Affine& toScreen, Color premultiplied,
                        bool blends) {
    const Affine unitSquare = toScreen * Onto(patch.bounds);
    const Pixel color = Pixel::From(premultiplied);
    const std::size_t first = _points.size();
    for (const Vec2& at : outline.empty() ? kUnitSquare : outline)
        _points.push_back({unitSquare * at, patch.uvMin + (patch.uvMax - patch.uvMin) * at, color});
    ClosePolygon(first, patch.texture.Get(), blends);
}

void DrawList::DrawSprite(const Sprite& sprite, const Affine& placement, Color tint) {
    if (!sprite.texture || tint.a <= 0) return;
    const Affine toScreen = _toScreen * placement, unitSquare = toScreen * Onto(sprite.bounds);
    const bool solid = sprite.opaque && tint.a >= 1 && std::abs(unitSquare.Determinant()) >= kLeastUnblendedArea;
    if (solid && FillsScreen(unitSquare)) DropAll();
    const Color color = Premultiplied(tint);
    AddPatch(sprite, sprite.outline, toScreen, color, !solid);

    // Gives back to the gloss what the tint took from it: with no opacity, a premultiplied colour is added.
    const Color taken{color.a - color.r, color.a - color.g, color.a - color.b, 0};
    if (sprite.gloss.texture && taken != kClear) AddPatch(sprite.gloss, {}, toScreen, taken, true);
}

void DrawList::DrawBands(const Sprite& sprite, const Affine& placement, Color tint, std::span<const Band> bands) {
    if (!sprite.texture || tint.a <= 0) return;
    const Affine toScreen = _toScreen * placement;
    const Color color = Premultiplied(tint), taken{color.a - color.r, color.a - color.g, color.a - color.b, 0};
    const bool glossy = sprite.gloss.texture && taken != kClear;
    for (const Band& band : bands) {
        AddBand(sprite, sprite.outline, toScreen, band, color);
        if (glossy) AddBand(sprite.gloss, {}, toScreen, band, taken);
    }
}

void DrawList::AddBand(const auto& patch, std::span<const Vec2> outline, const Affine& toScreen, const Band& band,
                       Color premultiplied) {
    const Rect& box = patch.bounds;
    const float low = std::max(band.from, box.min.y), high = std::min(band.to, box.max.y);
    if (high <= low || band.drawnTo == band.drawnFrom || band.to <= band.from) return;

    // Cuts the outline, in the units of the bounds, to the band: first below its top, then above its foot.
    _cut.clear();
    for (const Vec2& at : outline.empty() ? std::span<const Vec2>(kUnitSquare) : outline) _cut.push_back(box.At(at));
    const auto keep = [&](float limit, float side) {
        _kept.clear();
        for (std::size_t index = 0; index < _cut.size(); ++index) {
            const Vec2 a = _cut[index], b = _cut[(index + 1) % _cut.size()];
            const float depthA = side * (limit - a.y), depthB = side * (limit - b.y);
            if (depthA >= 0) _kept.push_back(a);
            if ((depthA >= 0) != (depthB >= 0)) _kept.push_back(glm::mix(a, b, depthA / (depthA - depthB)));
        }
        std::swap(_cut, _kept);
    };
    keep(high, 1);
    keep(low, -1);
    if (_cut.size() < 3) return;

    const float stretch = (band.drawnTo - band.drawnFrom) / (band.to - band.from);
    const Pixel color = Pixel::From(premultiplied);
    const std::size_t first = _points.size();
    for (const Vec2& at : _cut) {
        const Vec2 drawn(at.x, band.drawnFrom + (at.y - band.from) * stretch);
        _points.push_back({toScreen * drawn, patch.uvMin + (patch.uvMax - patch.uvMin) * ((at - box.min) / box.Size()),
                           color});
    }
    ClosePolygon(first, patch.texture.Get(), true);
}

void DrawList::DrawPolygon(const Texture* texture, std::span<const Vertex> corners) {
    const auto shows = [](const Vertex& corner) { return corner.color.a > 0; };
    if (corners.size() < 3 || std::none_of(corners.begin(), corners.end(), shows)) return;
    const std::size_t first = _points.size();
    for (const Vertex& corner : corners)
        _points.push_back({_toScreen * corner.position, corner.uv, Pixel::From(Premultiplied(corner.color))});
    ClosePolygon(first, texture, true);
}

void DrawList::ClosePolygon(std::size_t first, const Texture* texture, bool blends) {
    Rect box{_points[first].position, _points[first].position};
    for (const Point& point : Points().subspan(first)) box = box.Union({point.position, point.position});
    if (box.Intersection(_clips.back()).IsEmpty()) return _points.resize(first);

    const auto batch = BatchFor({texture, _clips.back(), blends}, box);
    const auto added = std::uint32_t(3 * (_points.size() - first - 2));
    auto slot = _indices.insert(_indices.begin() + batch->firstIndex + batch->indexCount, added, 0);
    for (std::size_t last = first + 2; last < _points.size(); ++last)
        for (const std::size_t index : {first, last - 1, last}) *slot++ = std::uint32_t(index);
    batch->indexCount += added;
    batch->area = batch->area.Union(box);
    std::for_each(batch + 1, _batches.end(), [&](Batch& later) { later.firstIndex += added; });
}

std::vector<DrawList::Batch>::iterator DrawList::BatchFor(const Settings& settings, const Rect& box) {
    for (auto batch = _batches.end(); batch != _batches.begin();) {
        if ((--batch)->settings == settings) return batch;
        if (batch->area.Overlaps(box)) break;
    }
    return _batches.insert(_batches.end(), {settings, std::uint32_t(_indices.size()), 0, box});
}

void DrawList::PushClip(const Rect& world) {
    const Rect clip = _toScreen * world;
    _clips.push_back(_clips.back().Intersection({glm::round(clip.min), glm::round(clip.max)}));
}

void DrawList::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

} // namespace engine
