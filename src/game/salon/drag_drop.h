#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/bound_calls.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_group.h"
#include "game/common/vocabulary.h"

namespace game {

class BrushPaintTools;
class Hair;

/// A tool's picture, which a finger carries from its place over the hair. Its pivot is the tool's working end, and
/// goes under the finger. Its object needs a `UiGroup`.
class DragDrop : public Component,
                 public PointerDownListener,
                 public PointerUpListener,
                 public DragBeginListener,
                 public DragListener,
                 public DragEndListener {
public:
    /// A tool other than paint was touched.
    static Callback& OnTakeInstrument();
    /// A step of the paint tool.
    static Callback& OnPointDownColoring();

    /// Notes its place anew, once its panel has come to rest.
    void StartPosSave();

    void WhenPointerDown(const PointerEvent& event) override;
    void WhenPointerUp(const PointerEvent& event) override;
    void WhenDragBegins(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;
    void WhenDragEnds(const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void WhenCreated() override;

private:
    bool IsInHand() const { return Self()->Parent() != _startParent; }
    void NoteHome();
    void LeaveHome(Vec2 finger);
    void GoHome();

    Ref<Hair> hair;
    Mode _mode = Mode::MODE_NONE;
    /// The layer in which it is carried.
    Ref<SceneObject> _parent;
    Ref<BrushPaintTools> _brushPaintTools;
    /// Made when a drag that counts begins, before the mode is set.
    BoundCalls _taken;

    Ref<Canvas> mainCanvas;
    Ref<UiRect> rectTransform;
    Ref<UiGroup> canvasGroup;
    Ref<SceneObject> _startParent;
    int _startIndex = 0;
    /// Within `_startParent`, which may slide away while the tool is out.
    Vec3 startPosition{0};
    /// The gesture began while the tools were locked.
    bool DragTurnOff = false;
};

/// Tilts the dryer's picture while it is dragged.
class FenRotate : public Component {
public:
    float fenRotationStart = 140, fenRotationEnd = 248;
    /// The seconds of a turn.
    float speedRotate = 0.5f;

    void RotateFenStart() { TurnTo(fenRotationStart); }
    void RotationFenEnd() { TurnTo(fenRotationEnd); }

    void Describe(Fields& fields) override;

private:
    void TurnTo(float degrees);
};

/// The sprite of the dryer prop. It stands in for the dragged picture, in that one's look, and keeps its handle down.
class HeldDryer : public Component {
public:
    void WhenCreated() override;
    void LateUpdate() override;
    void WhenDestroyed() override;

private:
    Ref<Image> _picture;
};

} // namespace game
