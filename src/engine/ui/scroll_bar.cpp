/*
 * Turns a value into the handle's anchors, and a finger's place back into a value, both in
 * fractions of the track. Show only displays, while a drag, or a press beside the handle, also
 * raises `moved`.
 */
#include "engine/ui/scroll_bar.h"

#include "engine/ui/canvas.h"

namespace engine {

void ScrollBar::Show(float value, float handleShare) {
    _value = Clamp01(value);
    _handleShare = Clamp01(handleShare);
    if (!handle) return;
    Anchors anchors = Anchors::Stretch();
    anchors.min[vertical] = HandleStart();
    anchors.max[vertical] = HandleStart() + _handleShare;
    handle->SetAnchors(anchors);
}

void ScrollBar::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("handle", handle)("vertical", vertical)("value", _value);
}

float ScrollBar::TrackFraction(Vec2 screenPoint) const {
    const Ref<SceneObject> track = handle ? handle->Self()->Parent() : Self();
    const Rect area = UiRect::On(track)->Area();
    const Vec2 point = Canvas::Of(track)->ScreenToLocal(screenPoint, *track);
    return InverseLerp(area.min[vertical], area.max[vertical], point[vertical]);
}

void ScrollBar::WhenPointerDown(const PointerEvent& event) {
    Selectable::WhenPointerDown(event);
    _grip = TrackFraction(event.position) - HandleStart();
    // A press on the handle keeps its grip, so nothing jumps. Elsewhere the handle is centred
    // under the finger.
    if (_grip >= 0 && _grip <= _handleShare) return;
    _grip = _handleShare / 2;
    WhenDragged(event);
}

void ScrollBar::WhenDragged(const PointerEvent& event) {
    // A handle that fills the track cannot travel, and the division below would be by 0.
    if (!IsInteractable() || _handleShare >= 1) return;
    Show((TrackFraction(event.position) - _grip) / (1 - _handleShare), _handleShare);
    moved(_value);
}

} // namespace engine
