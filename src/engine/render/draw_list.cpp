/*
 * Collects a frame's sprites, banded sprites and polygons as triangles in screen pixels, grouped
 * into batches of equal settings. Begin sets the screen and SetView the transform, in that order,
 * before anything is painted. Painting appends points, then Close either drops them as out of
 * sight or finds them a batch and makes room for their indices, in painting order. Sort regroups
 * the indices by batch only when Indices or Batches is read. Painting may go on after that, but
 * spans fetched earlier are then out of date.
 */
#include "engine/render/draw_list.h"

#include <array>
#include <functional>
#include <limits>

namespace engine {
namespace {

// The corners go round the square in turn, as a fan of triangles needs.
constexpr std::array kUnitSquare{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
/// Turning blending off takes a draw call of its own, which only a picture of this many pixels pays for.
constexpr float kLeastUnblendedArea = 200 * 200;

// Clamping comes first, so no channel of the result exceeds its alpha; DrawSprite and DrawBands
// rely on that when they subtract. A colour of (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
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

// Goes from the world to the unit square and from there to the screen. With a world from (-10, -5)
// to (10, 5) on 1000 by 500 pixels, the point (0, 0) becomes (0.5, 0.5), then (500, 250). It reads
// the screen from the first clip, so Begin must have set that.
void DrawList::SetView(const Rect& world) {
    _view = world;
    _toScreen = Onto(_clips.front()) * Onto(world).Inverse();
}

void DrawList::Clear(Color color) {
    DropAll();
    _background = color;
}

// Leaves the clips and the view alone, so painting can go straight on. The empty lists count as
// sorted.
void DrawList::DropAll() {
    _background.reset();
    _points.clear();
    _indices.clear();
    _painted.clear();
    _runs.clear();
    _batches.clear();
    _sorted = true;
}

// A pixel is covered when its centre is, so only the rectangle through the outermost centres
// matters. That is taken back into the picture's unit square, where it must lie strictly inside.
// Under a narrower clip the picture could not hide what lies outside the clip.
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
    const Vec2 uvMin = patch.uvMin, uvSpan = patch.uvMax - patch.uvMin;
    const std::span<const Vec2> corners = outline.empty() ? kUnitSquare : outline;
    const std::size_t first = _points.size();
    _points.resize(first + corners.size());
    Point* point = _points.data() + first;
    // Starts as a box around the first corner alone; starting from zero would stretch it to the
    // screen's origin.
    Rect box{unitSquare * corners.front(), unitSquare * corners.front()};
    for (const Vec2& at : corners) {
        const Vec2 position = unitSquare * at;
        *point++ = {position, uvMin + uvSpan * at, color};
        box = box.Union({position, position});
    }
    ClosePolygon(first, box, patch.texture.Get(), blends);
}

void DrawList::DrawSprite(const Sprite& sprite, const Affine& placement, Color tint) {
    if (!sprite.texture || tint.a <= 0) return;
    const Affine toScreen = _toScreen * placement, unitSquare = toScreen * Onto(sprite.bounds);
    // The determinant is the picture's area in pixels. Testing it before FillsScreen also keeps a
    // placement squashed flat from being inverted there.
    const bool solid = sprite.opaque && tint.a >= 1 && std::abs(unitSquare.Determinant()) >= kLeastUnblendedArea;
    // All that was painted before, the background included, would be hidden, so it is dropped
    // rather than drawn.
    if (solid && FillsScreen(unitSquare)) DropAll();
    const Color color = Premultiplied(tint);
    AddPatch(sprite, sprite.outline, toScreen, color, !solid);

    // Gives back to the gloss what the tint took from it: with no opacity, a premultiplied colour is added.
    const Color taken{color.a - color.r, color.a - color.g, color.a - color.b, 0};
    // A tint of (1, 0.5, 0.5, 1) took (0, 0.5, 0.5) from the gloss, which is what this second
    // patch adds. It must come after the sprite to lie on top.
    if (sprite.gloss.texture && taken != kClear) AddPatch(sprite.gloss, sprite.gloss.outline, toScreen, taken, true);
}

void DrawList::DrawBands(const Sprite& sprite, const Affine& placement, Color tint, std::span<const Band> bands,
                         KeptBands* kept) {
    if (!sprite.texture || tint.a <= 0 || bands.empty()) return;
    KeptBands& cut = kept ? *kept : _bands;
    KeepCut(sprite, bands, cut);
    const Affine toScreen = _toScreen * placement;
    const Color color = Premultiplied(tint), taken{color.a - color.r, color.a - color.g, color.a - color.b, 0};
    const bool glossy = sprite.gloss.texture && taken != kClear;
    auto piece = cut.pieces.begin();
    // Each run of joined bands has two pieces, the sprite's and then the gloss's, in the order
    // KeepCut stored them. Three joined bands make one run and one pair; three separate ones make
    // three runs, with pieces 0 and 1, 2 and 3, 4 and 5.
    for (std::size_t run = 0, end = 0; run < bands.size(); run = end, piece += 2) {
        while (++end < bands.size() && cut.edges[end].follows) {
        }
        const std::span<const Band> some = bands.subspan(run, end - run);
        PlaceBands(piece[0], toScreen, some, sprite.texture.Get(), color);
        if (glossy) PlaceBands(piece[1], toScreen, some, sprite.gloss.texture.Get(), taken);
    }
}

void DrawList::KeepCut(const Sprite& sprite, std::span<const Band> bands, KeptBands& kept) {
    // Bands that follow on from each other, in the picture and as drawn, share their edges: each patch is then one
    // polygon, cut into pieces.
    const auto follows = [](const Band& a, const Band& b) { return a.to == b.from && a.drawnTo == b.drawnFrom; };
    const bool joined = std::adjacent_find(bands.begin(), bands.end(), std::not_fn(follows)) == bands.end();
    const auto edge = [&](std::size_t index) {
        const Band& band = bands[index];
        return KeptBands::Edge{band.from, band.to, band.drawnTo != band.drawnFrom, index > 0 && joined};
    };
    // The cut depends on where the bands lie in the sprite, not on how long each is drawn.
    const bool gloss = bool(sprite.gloss.texture);
    bool fits = kept.sprite == sprite.Life() && kept.gloss == gloss && kept.edges.size() == bands.size();
    // A band stretched from 10 to 12 units still fits, but one that shrinks to nothing does not,
    // as CutBands makes no triangles for it.
    for (std::size_t index = 0; fits && index < bands.size(); ++index) fits = kept.edges[index] == edge(index);
    if (fits) return;

    kept.sprite = sprite.Life();
    kept.gloss = gloss;
    kept.edges.clear();
    for (std::size_t index = 0; index < bands.size(); ++index) kept.edges.push_back(edge(index));
    const std::size_t runs = joined ? 1 : bands.size();
    // The gloss piece is there even for a sprite without gloss, so that the pairs stay in step.
    kept.pieces.resize(2 * runs);
    for (std::size_t run = 0; run < runs; ++run) {
        const std::span<const Band> some = joined ? bands : bands.subspan(run, 1);
        CutBands(sprite, sprite.outline, some, kept.pieces[2 * run]);
        KeptBands::Piece& shine = kept.pieces[2 * run + 1];
        if (gloss)
            CutBands(sprite.gloss, sprite.gloss.outline, some, shine);
        else
            shine.triangles.clear();
    }
}

// Walks the edges of the outline, keeping corners on the right side and adding one where an edge
// crosses the limit. With a limit of 4, an edge from y = 2 to y = 6 has depths 2 and -2 and is cut
// halfway. The new corner gets the limit itself as its y, not a rounded mix, so that later
// comparisons with the band's edge are exact.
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

namespace {

/// Each band's placements hold up to this many.
constexpr std::size_t kMostBands = 16;

} // namespace

void DrawList::CutBands(const auto& patch, std::span<const Vec2> outline, std::span<const Band> bands,
                        KeptBands::Piece& piece) {
    piece.corners.clear();
    piece.triangles.clear();
    const Rect& box = patch.bounds;
    const float low = std::max(bands.front().from, box.min.y), high = std::min(bands.back().to, box.max.y);
    if (high <= low) return;

    // The outline in the units of the bounds, cut to the bands, with a corner wherever it crosses from one to the next.
    _cut.clear();
    for (const Vec2& at : outline.empty() ? std::span<const Vec2>(kUnitSquare) : outline) _cut.push_back(box.At(at));
    if (high < box.max.y) Cut(high, 1);
    if (low > box.min.y) Cut(low, -1);
    if (_cut.size() < 3) return;
    // Adds a corner wherever an edge passes from one band into another. The strict comparisons
    // leave out corners already on a boundary, and level edges, whose division would be by zero.
    if (bands.size() > 1) {
        _kept.clear();
        for (std::size_t index = 0; index < _cut.size(); ++index) {
            const Vec2 a = _cut[index], b = _cut[(index + 1) % _cut.size()];
            _kept.push_back(a);
            const auto cross = [&](const Band& band) {
                if (std::min(a.y, b.y) < band.to && band.to < std::max(a.y, b.y))
                    _kept.emplace_back(glm::mix(a.x, b.x, (band.to - a.y) / (b.y - a.y)), band.to);
            };
            // The new corners must follow the edge's direction to keep the outline in order: with
            // bands ending at 3, 6 and 10, an edge from 0 to 10 gains 3 and then 6, one from 10 to
            // 0 gains 6 and then 3.
            if (a.y < b.y)
                std::for_each(bands.begin(), bands.end() - 1, cross);
            else
                std::for_each(bands.rbegin() + 1, bands.rend(), cross);
        }
        std::swap(_cut, _kept);
    }

    const std::size_t count = std::min(bands.size(), kMostBands);
    const Vec2 uvPerUnit = (patch.uvMax - patch.uvMin) / box.Size(), uvAtZero = patch.uvMin - box.min * uvPerUnit;
    for (const Vec2& at : _cut) {
        // A corner on a shared boundary goes to the lower band. The upper one would place it at
        // the same spot, since joined bands also meet as drawn. Stopping at the count keeps the
        // number within the placements of PlaceBands.
        std::uint32_t band = 0;
        while (band + 1 < count && at.y > bands[band].to) ++band;
        piece.corners.push_back({at, uvAtZero + at * uvPerUnit, band});
    }

    // Each band is the run of corners within it, which a fan covers as the outline is convex. The outline may reach a
    // little past the bounds, where the first and the last band carry on.
    constexpr float kAll = std::numeric_limits<float>::infinity();
    for (std::size_t index = 0; index < count; ++index) {
        const Band& band = bands[index];
        if (band.drawnTo == band.drawnFrom || band.to <= band.from) continue;
        const float from = index == 0 ? -kAll : band.from, to = index + 1 == count ? kAll : band.to;
        // Both limits are inclusive, so neighbouring bands share the corners on their boundary. If
        // corners 0, 1, 4 and 5 lie in the band, the triangles are 0, 1, 4 and 0, 4, 5.
        std::uint32_t fan = 0, previous = 0, corners = 0;
        for (std::uint32_t corner = 0; corner < _cut.size(); ++corner) {
            if (_cut[corner].y < from || _cut[corner].y > to) continue;
            if (corners == 0) fan = corner;
            if (corners >= 2) piece.triangles.insert(piece.triangles.end(), {fan, previous, corner});
            previous = corner;
            ++corners;
        }
    }
}

void DrawList::PlaceBands(const KeptBands::Piece& piece, const Affine& toScreen, std::span<const Band> bands,
                          const Texture* texture, Color premultiplied) {
    if (piece.triangles.empty()) return;
    // Each band's own placement on the screen, of a point in the units of the bounds.
    std::array<Affine, kMostBands> placements;
    const std::size_t count = std::min(bands.size(), kMostBands);
    for (std::size_t index = 0; index < count; ++index) {
        const Band& band = bands[index];
        // A band from 2 to 4 drawn from 10 to 16 has a stretch of 3 and an offset of 10 - 2 * 3 =
        // 4, so a y of 3 lands on 13.
        const float stretch = band.to > band.from ? (band.drawnTo - band.drawnFrom) / (band.to - band.from) : 0;
        placements[index] = toScreen * Affine{{1, 0}, {0, stretch}, {0, band.drawnFrom - band.from * stretch}};
    }
    const Pixel color = Pixel::From(premultiplied);
    const std::size_t first = _points.size(), corners = piece.corners.size();
    _points.resize(first + corners);
    Point* point = _points.data() + first;
    const Vec2 start = placements[piece.corners[0].band] * piece.corners[0].at;
    Rect box{start, start};
    for (const KeptBands::Piece::Corner& corner : piece.corners) {
        const Vec2 position = placements[corner.band] * corner.at;
        *point++ = {position, corner.uv, color};
        box = box.Union({position, position});
    }
    std::uint32_t* indices = Close(first, box, texture, true, piece.triangles.size());
    if (indices)
        for (const std::uint32_t corner : piece.triangles) *indices++ = std::uint32_t(first) + corner;
}

void DrawList::DrawPolygon(const Texture* texture, std::span<const Vertex> corners) {
    const auto shows = [](const Vertex& corner) { return corner.color.a > 0; };
    // One visible corner is enough to draw it, as the colour fades between corners.
    if (corners.size() < 3 || std::none_of(corners.begin(), corners.end(), shows)) return;
    const std::size_t first = _points.size();
    const Vec2 start = _toScreen * corners.front().position;
    Rect box{start, start};
    for (const Vertex& corner : corners) {
        const Vec2 position = _toScreen * corner.position;
        _points.push_back({position, corner.uv, Pixel::From(Premultiplied(corner.color))});
        box = box.Union({position, position});
    }
    ClosePolygon(first, box, texture, true);
}

// Five corners give three triangles: 0, 1, 2, then 0, 2, 3, then 0, 3, 4. The check for fewer than
// three keeps the unsigned subtraction from wrapping round.
void DrawList::ClosePolygon(std::size_t first, const Rect& box, const Texture* texture, bool blends) {
    const auto corners = std::uint32_t(_points.size() - first);
    std::uint32_t* indices = Close(first, box, texture, blends, corners < 3 ? 0 : 3 * (corners - 2));
    if (!indices) return;
    for (std::uint32_t last = 2; last < corners; ++last) {
        *indices++ = std::uint32_t(first);
        *indices++ = std::uint32_t(first) + last - 1;
        *indices++ = std::uint32_t(first) + last;
    }
}

// The points must be the last ones in the list, since dropping them just shortens it. The caller
// has to fill all the room it gets, before anything else is painted, as the pointer may not
// survive further growth.
std::uint32_t* DrawList::Close(std::size_t first, const Rect& box, const Texture* texture, bool blends,
                               std::size_t count) {
    if (count == 0 || box.Intersection(_clips.back()).IsEmpty()) {
        _points.resize(first);
        return nullptr;
    }

    const auto batch = BatchFor({texture, _clips.back(), blends}, box);
    const auto added = std::uint32_t(count);
    const auto index = std::uint32_t(batch - _batches.begin());
    // Polygons painted in a row into the same batch extend one run, which leaves Sort fewer pieces
    // to copy.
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
    const std::size_t at = _painted.size();
    _painted.resize(at + count);
    return _painted.data() + at;
}

// A counting sort: the totals give each batch its start, then the runs are copied in painting
// order. Runs of 3, 6 and 3 indices for batches 0, 1 and 0 give starts of 0 and 6; batch 0
// receives painted indices 0 to 2 and 9 to 11, batch 1 those from 3 to 8. It writes mutable
// members though const, so two threads must not both make the first read.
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

// Goes back from the latest batch, as joining an earlier one paints the polygon beneath all the
// batches after it. That is harmless only where their areas do not overlap its box, so the first
// overlap ends the search. New batches go at the end, which keeps the numbers held by the runs
// valid.
std::vector<DrawList::Batch>::iterator DrawList::BatchFor(const Settings& settings, const Rect& box) {
    for (auto batch = _batches.end(); batch != _batches.begin();) {
        if ((--batch)->settings == settings) return batch;
        if (batch->area.Overlaps(box)) break;
    }
    return _batches.insert(_batches.end(), {settings, 0, 0, box});
}

// Intersecting with the clip around it means that a nested clip can only narrow what shows.
void DrawList::PushClip(const Rect& world) {
    const Rect clip = _toScreen * world;
    _clips.push_back(_clips.back().Intersection({glm::round(clip.min), glm::round(clip.max)}));
}

void DrawList::PopClip() {
    // The first clip is the screen itself, which SetView and ScreenSize read, so it stays.
    if (_clips.size() > 1) _clips.pop_back();
}

} // namespace engine
