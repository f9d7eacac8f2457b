#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/pointer_events.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using namespace engine;

/// Where a sprite lies in the world, and which of its pixels a screen point falls on.
struct PictureArea {
    float _left = 0, _right = 0, _top = 0, _bottom = 0;

    /// Pixels count from the lower left of a picture of that size.
    glm::ivec2 PixelAt(Vec2 screenPoint, glm::ivec2 size) const;
};

/// The rows of a picture changed since it was last shown, so that only they are sent on.
class ChangedRows {
public:
    /// Pixel rows, counted from the bottom, the last excluded.
    void Add(int firstRow, int endRow);
    void Send(const Ref<Texture>& texture);

private:
    int _from = std::numeric_limits<int>::max(), _to = std::numeric_limits<int>::min();
};

/// Colours the opaque pixels of its sprite under the finger, wherever the finger is held, until a share of them is
/// coloured; the picture can then fade out.
class Draw : public Component {
public:
    int _radius = 20;
    Color _paintColor = kWhite;
    float _percent = 0.8f;
    float _timeFade = 0.5f;
    bool _finishPaint = false;

    void HideTexture();

    int CurrentResultPixels() const { return _currentResultPixels; }
    int CountResultPixels() const { return _countResultPixels; }
    /// One step of the brush at a screen point, as a held finger gives each frame.
    void PaintAt(Vec2 screenPoint);

    void Describe(Fields& fields) override;
    void WhenStarted() override;
    void Update() override;

private:
    /// Colours the brush's disc; true once the share is reached.
    bool Colour(Bitmap& pixels);

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Texture> _texture;
    Vec2 _mouseClickPosition{0};
    glm::ivec2 _size{0};
    PictureArea _area;
    ChangedRows _changed;
    int _x = 0, _y = 0;
    int _startX = 0, _startY = 0, _finishX = 0, _finishY = 0;
    int _currentResultPixels = 0, _countResultPixels = 0;
};

using OnPaintingFinished = Action;

/// Covers the opaque part of its sprite with a veil that the finger wipes away along its strokes, and tells when enough
/// is uncovered. Clear pixels stay clear throughout.
class PaintingAlfa : public Component, public PointerDownListener, public DragListener, public PointerUpListener {
public:
    int _radius = 20;
    float _alfa = 0.3f;
    float _percent = 0.8f;
    /// Raised by every step that moves once the share is uncovered.
    Event<> OnPaintingFinishedEvent;

    int CurrentCountPixels() const { return _currentCountPixels; }
    int CountPixels() const { return _countPixels; }

    void WhenPointerDown(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;
    void WhenPointerUp(const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void WhenStarted() override;

private:
    void PaintStep(Vec2 screenPoint);
    /// False when the share was reached on the way, which leaves the rest of the line undrawn and unshown.
    bool DrawLine(glm::ivec2 start, glm::ivec2 end);
    /// Uncovers a disc. The disc revealed just before may be given: all of it is uncovered already, so it is passed
    /// over.
    void Reveal(glm::ivec2 point, std::optional<glm::ivec2> previous = std::nullopt);

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Texture> _texture;
    /// (0, 0) is no stroke.
    glm::ivec2 _currentMouseClickPosition{0}, _previousMouseClickPosition{0};
    PictureArea _area;
    ChangedRows _changed;
    /// Pixels of the picture still under the veil, in the bitmap's order; clear pixels are never under it.
    std::vector<bool> _covered;
    int _currentCountPixels = 0, _countPixels = 0;
};

} // namespace game
