/*
 * Holds three scroll helpers: one enables a scroll view only under the pointer, one moves a view
 * by a tenth per button press, and one pins a panel at the ends of a scroll bar. ScrollDetect also
 * switches the scene's CanChangePosition the opposite way, so the two do not act on one gesture.
 */
#include "game/salon/scroll_helpers.h"

#include "game/salon/in_salon_scene_controller.h"

namespace game {

namespace {

/// A share of the whole way.
constexpr float kStep = 0.1f;

} // namespace

void ScrollDetect::SetPointerOver(bool over) {
    InSalonSceneController::Instance()->CanChangePosition = !over;
    _scroll->SetEnabled(over);
}

void ScrollOnButton::ScrollToTop() {
    // Leaving the bottom makes the way down possible again. A view at 0.5 goes to 0.6.
    btnDown->SetEnabled(true);
    const float y = scroller->NormalizedPosition().y;
    MoveTo(y < 1 ? y + kStep : 1);
}

void ScrollOnButton::ScrollToBottom() {
    btnUp->SetEnabled(true);
    const float y = scroller->NormalizedPosition().y;
    MoveTo(y > 0 ? y - kStep : 0);
}

void ScrollOnButton::MoveTo(float y) {
    currentPosition = y;
    scroller->SetNormalizedPosition({0, y});
}

void ScrollOnButton::EnableButtons(Vec2 /*position*/) {
    btnDown->SetEnabled(true);
    btnUp->SetEnabled(true);
}

void ScrollOnButton::Describe(Fields& fields) {
    fields("scroller", scroller)("btnDown", btnDown)("btnUp", btnUp)("currentPosition", currentPosition);
    fields.Method("ScrollToTop", &ScrollOnButton::ScrollToTop);
    fields.Method("ScrollToBottom", &ScrollOnButton::ScrollToBottom);
}

void ScrollOnButton::WhenStarted() {
    currentPosition = scroller->NormalizedPosition().y;
    scroller->scrolled += {this, &ScrollOnButton::EnableButtons};
}

void ScrollOnButton::WhenDisabled() {
    // The view may already be gone when this object is disabled.
    if (scroller) scroller->scrolled.Clear();
}

void ScrollingScrollBarController::Update() {
    // Between the ends the panel is left where it is.
    constexpr Vec2 kFarEnd{-716, 0};
    if (scrollBar->Value() <= 0) panel->SetAnchoredPosition(_startEnd);
    if (scrollBar->Value() >= 1) panel->SetAnchoredPosition(kFarEnd);
}

} // namespace game
