/*
 * Lets a finger change a sprite pixel by pixel: Draw paints opaque pixels in one colour, and
 * PaintingAlfa wipes a veil off them. At start both replace the sprite with one on a private
 * texture, count its opaque pixels and fix its place in the world as a PictureArea. Each step
 * turns the screen point into a pixel, edits the bitmap, gathers the touched rows in ChangedRows
 * and sends those alone to the texture. Rows are counted from the bottom here but from the top in
 * the bitmap, so FromBottom and Send convert between them.
 */
#include "game/salon/touch_painting.h"

#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace game {

namespace {

constexpr float kDefaultFadeSeconds = 0.5f;

/// A private texture of the sprite's own pixels, shown in its place.
Ref<Texture> TakeOver(const Ref<SpriteRenderer>& renderer, Vec2 pivot, Bitmap pixels) {
    // Read before the sprite is replaced, so that the copy keeps the size of the original in the
    // world.
    const float pixelsPerUnit = renderer->sprite->PixelsPerUnit();
    const Ref<Texture> copy = Asset::Create<Texture>(std::move(pixels));
    renderer->sprite = Sprite::Of(copy, pivot, pixelsPerUnit);
    return copy;
}

/// The texture's own pixels, to change without showing the change yet: it shows once its rows are named.
Bitmap& PixelsOf(const Ref<Texture>& texture) { return texture->EditRows(0, 0); }

/// Rows of a bitmap run from the top; the brush counts from the bottom.
Pixel& FromBottom(Bitmap& pixels, int column, int row) { return pixels.At(column, pixels.height - 1 - row); }

// The edge counts as inside. A radius of 0 covers nothing, since the division then gives no number
// that is 1 or less.
bool InsideDisc(int i, int j, Vec2 centre, float radius) {
    const float dx = float(i) - centre.x, dy = float(j) - centre.y, squared = radius * radius;
    return dx * dx / squared + dy * dy / squared <= 1;
}

std::uint8_t AlphaByte(float alpha) { return Pixel::From(Color(0, 0, 0, alpha)).a; }

} // namespace

// Maps the area linearly onto the pixels. With a width of 200 over world x from -1 to 1, x = 0
// gives 100 and so column 99, while the left edge gives -1. The result is not clamped: callers
// must check or cut it before they index the bitmap.
glm::ivec2 PictureArea::PixelAt(Vec2 screenPoint, glm::ivec2 size) const {
    const Vec3 world = Camera::Main()->ScreenToWorld(screenPoint);
    // Halves go to the even neighbour, as `nearbyint` does in the default rounding mode.
    const float x = std::nearbyint((world.x - _left) * float(size.x) / (_right - _left));
    const float y = std::nearbyint((world.y - _bottom) * float(size.y) / (_top - _bottom));
    return {int(x) - 1, int(y) - 1};
}

// The empty state holds the largest int as `_from` and the smallest as `_to`, so the first range
// added is taken as it is.
void ChangedRows::Add(int firstRow, int endRow) {
    _from = std::min(_from, firstRow);
    _to = std::max(_to, endRow);
}

// Bitmap rows run from the top.
void ChangedRows::Send(const Ref<Texture>& texture) {
    // In a picture 100 rows high, rows 10 to 30 from the bottom become 20 rows starting at row 70
    // from the top. An empty range sends nothing.
    if (_from < _to) texture->EditRows(texture->Height() - _to, _to - _from);
    *this = {};
}

void Draw::Describe(Fields& fields) {
    fields("_radius", _radius)("_paintColor", _paintColor)("_percent", _percent)("_timeFade", _timeFade);
    fields("_finishPaint", _finishPaint)("_currentResultPixels", _currentResultPixels);
    fields("_countResultPixels", _countResultPixels);
    fields.Method("HideTexture", &Draw::HideTexture);
}

void Draw::WhenStarted() {
    _spriteRenderer = GetComponent<SpriteRenderer>();
    Bitmap pixels = _spriteRenderer->sprite->CopyPixels();
    _size = {pixels.width, pixels.height};
    // Counted before the pixels are moved into the new texture. Any alpha above 0 counts as part
    // of the picture.
    _countResultPixels = int(std::ranges::count_if(pixels.pixels, [](const Pixel& pixel) { return pixel.a > 0; }));
    _texture = TakeOver(_spriteRenderer, Vec2(0.5f), std::move(pixels));

    // The area is worked out once, so the sprite must keep its place and scale while it is
    // painted. The pivot in the middle lets half the size reach to either side: 200 pixels at 100
    // per unit and scale 2 reach 2 units each way.
    const Vec3 at = Self()->Position(), scale = Self()->WorldScale();
    const Vec2 halfSize = Vec2(_size) / 2.0f / _spriteRenderer->sprite->PixelsPerUnit();
    _area = {._left = at.x - halfSize.x * scale.x,
             ._right = at.x + halfSize.x * scale.x,
             ._top = at.y + halfSize.y * scale.y,
             ._bottom = at.y - halfSize.y * scale.y};
}

void Draw::Update() {
    if (Input::IsHeld()) PaintAt(Input::PointerPosition());
}

void Draw::PaintAt(Vec2 screenPoint) {
    if (_finishPaint) return;
    _mouseClickPosition = Vec2(Camera::Main()->ScreenToWorld(screenPoint));
    const glm::ivec2 pixel = _area.PixelAt(screenPoint, _size);
    _x = pixel.x;
    _y = pixel.y;
    // A touch may miss the left or lower edge by up to half the radius, 10 pixels by default, and
    // still paint with the part of the brush that reaches in.
    if (_x < -(_radius / 2) || _y < -(_radius / 2) || _x > _size.x || _y > _size.y) return;

    // Cut to the picture, with the finish excluded, so the loops below index only existing pixels.
    _startX = std::max(_x - _radius, 0);
    _startY = std::max(_y - _radius, 0);
    _finishX = std::min(_x + _radius, _size.x);
    _finishY = std::min(_y + _radius, _size.y);
    Bitmap& pixels = PixelsOf(_texture);
    bool anyOpaque = false;
    // Looks through the brush's square, not its disc. Without an opaque pixel there is nothing to
    // paint, and the texture is not sent.
    for (int j = _startY; j < _finishY && !anyOpaque; ++j)
        for (int i = _startX; i < _finishX && !anyOpaque; ++i) anyOpaque = FromBottom(pixels, i, j).a > 0;
    if (!anyOpaque) return;

    if (Colour(pixels)) _finishPaint = true;
    // Done also when the share has just been reached, so that the last pixels painted are shown.
    _changed.Add(_startY, _finishY);
    _changed.Send(_texture);
}

bool Draw::Colour(Bitmap& pixels) {
    // Compared as stored: a paint colour that bytes cannot hold exactly still matches what it has painted.
    const Pixel paint = Pixel::From(_paintColor);
    const float limit = _percent * float(_countResultPixels);
    const Vec2 centre(_x, _y);
    for (int i = _startX; i < _finishX; ++i)
        for (int j = _startY; j < _finishY; ++j) {
            Pixel& pixel = FromBottom(pixels, i, j);
            // Skipping pixels that already have the paint colour keeps a pass over the same spot
            // from counting them twice.
            if (!InsideDisc(i, j, centre, float(_radius)) || pixel.a == 0 || pixel == paint) continue;
            pixel = paint;
            // The share must be exceeded: of 1000 opaque pixels at 0.8, the 801st ends the
            // painting and leaves the rest of the disc as it was.
            if (float(++_currentResultPixels) > limit) return true;
        }
    return false;
}

void Draw::HideTexture() {
    if (_timeFade <= 0) _timeFade = kDefaultFadeSeconds;
    // May be called before WhenStarted has stored the renderer, so it is looked up if needed.
    FadeTo(_spriteRenderer ? _spriteRenderer : GetComponent<SpriteRenderer>(), 0, _timeFade);
}

void PaintingAlfa::Describe(Fields& fields) {
    fields("_radius", _radius)("_alfa", _alfa)("_percent", _percent);
    fields("_currentCountPixels", _currentCountPixels)("_countPixels", _countPixels);
}

void PaintingAlfa::WhenStarted() {
    _spriteRenderer = GetComponent<SpriteRenderer>();
    const Ref<Sprite> original = _spriteRenderer->sprite;
    const Vec2 pivot = original->Pivot();
    Bitmap pixels = original->CopyPixels();
    // Only the picture itself is veiled: its clear surround would otherwise turn into a visible, and later opaque,
    // rectangle, and would count towards the share although it is not part of the picture.
    const std::uint8_t veil = AlphaByte(_alfa);
    // Has one entry per pixel in the bitmap's order, so that Reveal can use the same index for
    // both.
    _covered.assign(pixels.pixels.size(), false);
    for (std::size_t index = 0; index < pixels.pixels.size(); ++index) {
        Pixel& pixel = pixels.pixels[index];
        if (pixel.a == 0) continue;
        ++_countPixels;
        _covered[index] = true;
        pixel.a = veil;
    }
    const Vec2 size(pixels.width, pixels.height);
    _texture = TakeOver(_spriteRenderer, pivot, std::move(pixels));

    const float pixelsPerUnit = _spriteRenderer->sprite->PixelsPerUnit();
    const Vec3 at = Self()->Position(), scale = Self()->WorldScale();
    // The pivot is a fraction of the size and need not be the middle. At 0.25 of a width of 200,
    // 50 pixels lie left of the object's position and 150 right of it.
    const Vec2 p = pivot * size;
    _area = {._left = at.x - p.x / pixelsPerUnit * scale.x,
             ._right = at.x + (size.x - p.x) / pixelsPerUnit * scale.x,
             ._top = at.y + (size.y - p.y) / pixelsPerUnit * scale.y,
             ._bottom = at.y - p.y / pixelsPerUnit * scale.y};
}

void PaintingAlfa::WhenPointerDown(const PointerEvent& event) {
    // Start and end of the step are the same pixel, so a press reveals a single disc.
    _previousMouseClickPosition = _area.PixelAt(event.position, {_texture->Width(), _texture->Height()});
    PaintStep(event.position);
}

void PaintingAlfa::WhenDragged(const PointerEvent& event) {
    _previousMouseClickPosition = _currentMouseClickPosition;
    PaintStep(event.position);
}

void PaintingAlfa::WhenPointerUp(const PointerEvent&) { _previousMouseClickPosition = {0, 0}; }

void PaintingAlfa::PaintStep(Vec2 screenPoint) {
    const glm::ivec2 size(_texture->Width(), _texture->Height());
    // Stored before the range check, so a drag that comes back from outside starts its line where
    // the finger last was.
    _currentMouseClickPosition = _area.PixelAt(screenPoint, size);
    const glm::ivec2 at = _currentMouseClickPosition;
    if (at.x < -_radius || at.y < -_radius || at.x > size.x + _radius || at.y > size.y + _radius) return;
    if (DrawLine(_previousMouseClickPosition, at)) _changed.Send(_texture);
}

// Walks the line pixel by pixel with Bresenham's integer method and reveals a disc at each point.
// From (5, 5) to (8, 6) it passes (6, 5) and (7, 6). A press never enters the loop, so it cannot
// raise the event.
bool PaintingAlfa::DrawLine(glm::ivec2 start, glm::ivec2 end) {
    if (start == glm::ivec2(0)) return false;
    Reveal(start);
    const int dx = std::abs(end.x - start.x), dy = std::abs(end.y - start.y);
    const glm::ivec2 towards(end.x > start.x ? 1 : -1, end.y > start.y ? 1 : -1);
    const float limit = _percent * float(_countPixels);
    int error = dx - dy;
    for (glm::ivec2 point = start; point != end;) {
        const glm::ivec2 before = point;
        const int e2 = 2 * error;
        if (e2 < dx) point.y += towards.y;
        if (e2 > -dy) point.x += towards.x;
        error += (e2 < dx ? dx : 0) - (e2 > -dy ? dy : 0);
        // The end is left out because the next drag reveals it as its start. `before` was revealed
        // just now, as Reveal requires of the disc it passes over.
        if (point != end) Reveal(point, before);
        if (float(_currentCountPixels) > limit) {
            if (OnPaintingFinishedEvent.HasListeners()) OnPaintingFinishedEvent();
            return false;
        }
    }
    return true;
}

namespace {

/// The columns of a row that a disc covers inside the picture: those that the pixel test takes, in one run.
struct Span {
    int from = 0, to = 0;

    bool Holds(int column) const { return column >= from && column < to; }
};

// Gives the run as first column and one past the last. For centre (50, 50), radius 5 and row 52,
// the rest is 21 and its root about 4.58, which gives {46, 55}, so columns 46 to 54.
Span DiscRow(Vec2 centre, float radius, int row, int width) {
    const int first = std::max(int(centre.x - radius), 0);
    // Kept at `first` or above: a disc wholly beside the picture then gives an empty run, and the
    // clamps below get bounds in order.
    const int last = std::max(std::min(int(std::ceil(centre.x + radius)), width), first);
    const float rest = radius * radius - (float(row) - centre.y) * (float(row) - centre.y);
    // The row misses the disc, and a negative rest has no root.
    if (rest < 0) return {};
    // Start from the exact circle and let the pixel test itself settle the ends, so that rounding cannot differ.
    const float half = std::sqrt(rest);
    int from = std::clamp(int(std::ceil(centre.x - half)), first, last),
        to = std::clamp(int(centre.x + half) + 1, from, last);
    while (from > first && InsideDisc(from - 1, row, centre, radius)) --from;
    while (from < to && !InsideDisc(from, row, centre, radius)) ++from;
    while (to < last && InsideDisc(to, row, centre, radius)) ++to;
    while (to > from && !InsideDisc(to - 1, row, centre, radius)) --to;
    return {from, to};
}

} // namespace

void PaintingAlfa::Reveal(glm::ivec2 point, std::optional<glm::ivec2> previous) {
    Bitmap& pixels = PixelsOf(_texture);
    const Vec2 centre(point);
    const float radius = float(_radius);
    const auto coversRow = [&](Vec2 disc, int row) {
        return row >= int(disc.y - radius) && float(row) < disc.y + radius;
    };
    const int firstRow = std::max(int(centre.y - radius), 0);
    int j = firstRow;
    for (; coversRow(centre, j) && j < pixels.height; ++j) {
        const Span span = DiscRow(centre, radius, j, pixels.width);
        const bool before = previous && coversRow(Vec2(*previous), j);
        const Span done = before ? DiscRow(Vec2(*previous), radius, j, pixels.width) : Span{};
        for (int i = span.from; i < span.to; ++i) {
            if (done.Holds(i)) {
                // The loop's own increment then lands on the first column past the earlier disc.
                i = done.to - 1;
                continue;
            }
            Pixel& pixel = FromBottom(pixels, i, j);
            const auto index = std::size_t(&pixel - pixels.pixels.data());
            // False for clear pixels and for those already uncovered, so each pixel is counted at
            // most once.
            if (!_covered[index]) continue;
            _covered[index] = false;
            pixel.a = 255;
            ++_currentCountPixels;
        }
    }
    // `j` is one past the last row visited, as Add expects.
    _changed.Add(firstRow, j);
}

} // namespace game
