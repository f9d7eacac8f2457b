/*
 * Carries a tool's picture from its panel under the finger, passes the gesture on to the hair, and
 * puts the picture back at the end. The press decides whether the whole gesture counts: it copies
 * the scene controller's lock into `DragTurnOff`, which the begin, drag and end handlers obey. The
 * end of a drag sets that lock again for a moment. `OnTakeInstrument` and `OnPointDownColoring`
 * belong to no single tool, and the colour panel listens to both.
 */
#include "game/salon/drag_drop.h"

#include "engine/animation/tweens.h"
#include "engine/core/lasting.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/stage.h"
#include "game/common/main_game_controller.h"
#include "game/hair/hair.h"
#include "game/salon/colour_panel.h"
#include "game/salon/in_salon_scene_controller.h"
#include "game/salon/small_buttons.h"

namespace game {
namespace {

struct DragEvents {
    Callback OnTakeInstrument, OnPointDownColoring;
};

// The wait of 1.9 seconds outlasts the one second in which the tool panels slide in, so that the
// place noted after it is one of rest.
constexpr float kLockSeconds = 0.2f, kPanelRestSeconds = 1.9f;

void LockToolsBriefly() {
    const auto salon = InSalonSceneController::Instance();
    salon->instrumentDragWorking = true;
    // Counted in real time, so a slowed or halted game clock does not prolong the lock.
    DelayedCall(salon, kLockSeconds, [salon] { salon->instrumentDragWorking = false; }).SetRealTime();
}

} // namespace

Callback& DragDrop::OnTakeInstrument() { return Lasting<DragEvents>().OnTakeInstrument; }
Callback& DragDrop::OnPointDownColoring() { return Lasting<DragEvents>().OnPointDownColoring; }

void DragDrop::WhenPointerDown(const PointerEvent&) {
    // Read once for each press. A press 0.1 seconds after a release stays without effect even if
    // its drag begins at 0.3 seconds, when the lock is off again.
    DragTurnOff = InSalonSceneController::Instance()->instrumentDragWorking;
    // Paint stays silent because this event shuts the colour panel, which paint needs open.
    if (!DragTurnOff && _mode != Mode::MODE_COLORING) OnTakeInstrument()();
}

void DragDrop::WhenPointerUp(const PointerEvent&) {
    if (_mode == Mode::MODE_COLORING) _brushPaintTools->HideBrush();
}

void DragDrop::WhenDragBegins(const PointerEvent& event) {
    if (DragTurnOff) return;
    // Before the calls in `_taken`, which therefore find the picture already in the carrying
    // layer.
    LeaveHome(event.pressPosition);
    _taken();
    MainGameController::Instance()->mode = _mode;
    hair->MouseButtonDown();
    if (const auto fenRotate = GetComponent<FenRotate>()) fenRotate->RotateFenStart();
    if (const auto buttonPunch = GetComponent<ButtonPunch>()) buttonPunch->StopShaking();
}

void DragDrop::WhenDragged(const PointerEvent& event) {
    if (DragTurnOff) return;
    // The delta is in screen pixels and the position in canvas units: at a scale factor of 1.5, a
    // move of 30 pixels shifts the picture by 20 units.
    rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() + event.delta / mainCanvas->ScaleFactor());
    hair->MouseButtonDrag();
    if (_mode == Mode::MODE_COLORING) OnPointDownColoring()();
}

void DragDrop::WhenDragEnds(const PointerEvent&) {
    if (DragTurnOff) return;
    LockToolsBriefly();
    GoHome();
    hair->MouseButtonUp();
    if (const auto fenRotate = GetComponent<FenRotate>()) fenRotate->RotationFenEnd();
}

void DragDrop::NoteHome() {
    // The delayed call of `StartPosSave` can fall into a drag, when the local position is measured
    // in the carrying layer and would be a wrong home.
    if (!IsInHand()) startPosition = Self()->LocalPosition();
}

void DragDrop::LeaveHome(Vec2 finger) {
    // Otherwise the picture, being under the finger, would itself catch the hits meant for what
    // lies below it.
    canvasGroup->takesHits = false;
    Self()->SetParent(_parent, Keep::Local);
    Self()->SetLocalPosition(Vec3(mainCanvas->ScreenToLocal(finger, *_parent), 0));
}

void DragDrop::GoHome() {
    // The parent comes first, since the sibling index and the local position both count within it.
    Self()->SetParent(_startParent, Keep::Local);
    Self()->SetSiblingIndex(_startIndex);
    Self()->SetLocalPosition(startPosition);
    canvasGroup->takesHits = true;
}

void DragDrop::StartPosSave() {
    if (_mode != Mode::MODE_COLORING) DelayedCall(this, kPanelRestSeconds, &DragDrop::NoteHome).SetRealTime();
}

void DragDrop::Describe(Fields& fields) {
    fields("hair", hair)("_mode", _mode)("_parent", _parent)("_brushPaintTools", _brushPaintTools);
    fields("taken", _taken);
    fields.Method("StartPosSave", &DragDrop::StartPosSave);
}

void DragDrop::WhenCreated() {
    mainCanvas = Canvas::Of(Self());
    rectTransform = GetComponent<UiRect>();
    canvasGroup = GetComponent<UiGroup>();
    _startParent = Self()->Parent();
    _startIndex = Self()->SiblingIndex();
    // Needs `_startParent` set, or `IsInHand` would take the tool for carried and leave the home
    // at zero.
    NoteHome();
}

void FenRotate::TurnTo(float degrees) { RotateLocalTo(Self(), degrees, speedRotate); }

void FenRotate::Describe(Fields& fields) {
    fields("fenRotationStart", fenRotationStart)("fenRotationEnd", fenRotationEnd)("speedRotate", speedRotate);
}

void HeldDryer::WhenCreated() {
    _picture = FindWithTag("DryerPicture")->GetComponent<Image>();
    // Switches off only the drawing, while the object stays active.
    _picture->SetEnabled(false);
    GetComponent<SpriteRenderer>()->sprite = _picture->sprite;
}

// Its parent's y axis is where it blows.
void HeldDryer::LateUpdate() {
    const Ref<SceneObject>& prop = Self()->Parent();
    // Mirroring x leaves the y axis alone, so the result does not upset the next frame's test. An
    // `Up().x` of -0.7 gives a scale of -1; exactly 0 counts as facing right.
    prop->SetLocalScale({prop->Up().x < 0 ? -1 : 1, 1, 1});
}

void HeldDryer::WhenDestroyed() {
    if (_picture) _picture->SetEnabled(true);
}

} // namespace game
