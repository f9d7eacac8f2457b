#include "engine/render/draw_list.h"

#include <array>
#include <functional>
#include <limits>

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
    _painted.clear();
    _runs.clear();
    _batches.clear();
    _sorted = true;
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
    if (sprite.gloss.texture && taken != kClear) AddPatch(sprite.gloss, sprite.gloss.outline, toScreen, taken, true);
}

void DrawList::DrawBands(const Sprite& sprite, const Affine& placement, Color tint, std::span<const Band> bands) {
    if (!sprite.texture || tint.a <= 0 || bands.empty()) return;
    const Affine toScreen = _toScreen * placement;
    const Color color = Premultiplied(tint), taken{color.a - color.r, color.a - color.g, color.a - color.b, 0};
    const bool glossy = sprite.gloss.texture && taken != kClear;
    // Bands that follow on from each other, in the picture and as drawn, share their edges: each patch is then one
    // polygon, cut into pieces.
    const auto add = [&](std::span<const Band> some) {
        AddBands(sprite, sprite.outline, toScreen, some, color);
        if (glossy) AddBands(sprite.gloss, sprite.gloss.outline, toScreen, some, taken);
    };
    const auto follows = [](const Band& a, const Band& b) { return a.to == b.from && a.drawnTo == b.drawnFrom; };
    if (std::adjacent_find(bands.begin(), bands.end(), std::not_fn(follows)) == bands.end()) return add(bands);
    for (const Band& band : bands) add({&band, 1});
}

void DrawList::Cut(float limit, float side) {
    _kept.clear();
    for (std::size_t index = 0; index < _cut.size(); ++index) {
        const Vec2 a = _cut[index], b = _cut[(index + 1) % _cut.size()];
        const float depthA = side * (limit - a.y), depthB = side * (limit - b.y);
        if (depthA >= 0) _kept.push_back(a);
        if ((depthA >= 0) != (depthB >= 0)) _kept.emplace_back(glm::mix(a.x, b.x, depthA / (depthA - depthB)), limit);
    }
    std::swap(_cut, _kept);
}

void DrawList::AddBands(const auto& patch, std::span<const Vec2> outline, const Affine& toScreen,
                        std::span<const Band> bands, Color premultiplied) {
    const Rect& box = patch.bounds;
    const float low = std::max(bands.front().from, box.min.y), high = std::min(bands.back().to, box.max.y);
    if (high <= low) return;

    // The outline in the units of the bounds, cut to the bands, with a corner wherever it crosses from one to the next.
    _cut.clear();
    for (const Vec2& at : outline.empty() ? std::span<const Vec2>(kUnitSquare) : outline) _cut.push_back(box.At(at));
    if (high < box.max.y) Cut(high, 1);
    if (low > box.min.y) Cut(low, -1);
    if (_cut.size() < 3) return;
    if (bands.size() > 1) {
        _kept.clear();
        for (std::size_t index = 0; index < _cut.size(); ++index) {
            const Vec2 a = _cut[index], b = _cut[(index + 1) % _cut.size()];
            _kept.push_back(a);
            const auto cross = [&](const Band& band) {
                if (std::min(a.y, b.y) < band.to && band.to < std::max(a.y, b.y))
                    _kept.emplace_back(glm::mix(a.x, b.x, (band.to - a.y) / (b.y - a.y)), band.to);
            };
            if (a.y < b.y)
                std::for_each(bands.begin(), bands.end() - 1, cross);
            else
                std::for_each(bands.rbegin() + 1, bands.rend(), cross);
        }
        std::swap(_cut, _kept);
    }

    // Each band's own placement on the screen, of a point in the units of the bounds.
    constexpr std::size_t kMostBands = 16;
    std::array<Affine, kMostBands> placements;
    const std::size_t count = std::min(bands.size(), kMostBands);
    for (std::size_t index = 0; index < count; ++index) {
        const Band& band = bands[index];
        const float stretch = band.to > band.from ? (band.drawnTo - band.drawnFrom) / (band.to - band.from) : 0;
        placements[index] = toScreen * Affine{{1, 0}, {0, stretch}, {0, band.drawnFrom - band.from * stretch}};
    }
    const Vec2 uvPerUnit = (patch.uvMax - patch.uvMin) / box.Size(), uvAtZero = patch.uvMin - box.min * uvPerUnit;
    const Pixel color = Pixel::From(premultiplied);
    const std::size_t first = _points.size();
    _points.resize(first + _cut.size());
    for (std::size_t index = 0; index < _cut.size(); ++index) {
        const Vec2 at = _cut[index];
        std::size_t band = 0;
        while (band + 1 < count && at.y > bands[band].to) ++band;
        _points[first + index] = {placements[band] * at, uvAtZero + at * uvPerUnit, color};
    }

    // Each band is the run of corners within it, which a fan covers as the outline is convex. The outline may reach a
    // little past the bounds, where the first and the last band carry on.
    _triangles.clear();
    constexpr float kAll = std::numeric_limits<float>::infinity();
    for (std::size_t index = 0; index < count; ++index) {
        const Band& band = bands[index];
        if (band.drawnTo == band.drawnFrom || band.to <= band.from) continue;
        const float from = index == 0 ? -kAll : band.from, to = index + 1 == count ? kAll : band.to;
        std::uint32_t fan = 0, previous = 0, corners = 0;
        for (std::uint32_t corner = 0; corner < _cut.size(); ++corner) {
            if (_cut[corner].y < from || _cut[corner].y > to) continue;
            if (corners == 0) fan = corner;
            if (corners >= 2) _triangles.insert(_triangles.end(), {fan, previous, corner});
            previous = corner;
            ++corners;
        }
    }
    Close(first, patch.texture.Get(), true, _triangles);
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
    _triangles.clear();
    for (std::uint32_t last = 2; last < _points.size() - first; ++last) {
        _triangles.push_back(0);
        _triangles.push_back(last - 1);
        _triangles.push_back(last);
    }
    Close(first, texture, blends, _triangles);
}

void DrawList::Close(std::size_t first, const Texture* texture, bool blends, std::span<const std::uint32_t> triangles) {
    Rect box{_points[first].position, _points[first].position};
    for (const Point& point : Points().subspan(first)) box = box.Union({point.position, point.position});
    if (triangles.empty() || box.Intersection(_clips.back()).IsEmpty()) return _points.resize(first);

    const auto batch = BatchFor({texture, _clips.back(), blends}, box);
    const auto added = std::uint32_t(triangles.size());
    for (const std::uint32_t corner : triangles) _painted.push_back(std::uint32_t(first) + corner);
    const auto index = std::uint32_t(batch - _batches.begin());
    if (!_runs.empty() && _runs.back().batch == index)
        _runs.back().count += added;
    else {
        // A run holds a triangle at least: with room for one a triangle, the runs grow only when the indices do.
        if (_runs.size() == _runs.capacity()) _runs.reserve(std::max(2 * _runs.size(), _painted.capacity() / 3));
        _runs.push_back({index, added});
    }
    batch->indexCount += added;
    batch->area = batch->area.Union(box);
    _sorted = false;
}

void DrawList::Sort() const {
    if (_sorted) return;
    _sorted = true;
    std::uint32_t next = 0;
    for (Batch& batch : _batches) {
        batch.firstIndex = next;
        next += batch.indexCount;
    }
    // Grown as the painted ones are, so that a frame a little fuller than the last seldom needs more memory.
    if (next > _indices.capacity()) _indices.reserve(_painted.capacity());
    _indices.resize(next);
    // Each batch's count is used as its cursor, and is whole again once all its runs are in.
    for (Batch& batch : _batches) batch.indexCount = 0;
    std::size_t from = 0;
    for (const Run& run : _runs) {
        Batch& batch = _batches[run.batch];
        std::copy_n(_painted.begin() + std::ptrdiff_t(from), run.count,
                    _indices.begin() + batch.firstIndex + batch.indexCount);
        batch.indexCount += run.count;
        from += run.count;
    }
}

std::span<const std::uint32_t> DrawList::Indices() const {
    Sort();
    return _indices;
}

std::span<const DrawList::Batch> DrawList::Batches() const {
    Sort();
    return _batches;
}

std::vector<DrawList::Batch>::iterator DrawList::BatchFor(const Settings& settings, const Rect& box) {
    for (auto batch = _batches.end(); batch != _batches.begin();) {
        if ((--batch)->settings == settings) return batch;
        if (batch->area.Overlaps(box)) break;
    }
    return _batches.insert(_batches.end(), {settings, 0, 0, box});
}

void DrawList::PushClip(const Rect& world) {
    const Rect clip = _toScreen * world;
    _clips.push_back(_clips.back().Intersection({glm::round(clip.min), glm::round(clip.max)}));
}

void DrawList::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

} // namespace engine
