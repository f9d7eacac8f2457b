/*
 * Moves rows of buttons under a centre mark, by drag or by arrow. ButtonRow measures which button
 * is nearest and eases the panel a little each frame. ScrollingController stores the target button
 * in minObjNum and lets Update move the row there, at a rate that depends on the flags goToPos and
 * drugging. ScrollingColourController does the same in a simpler way, without pages or dots.
 * Spacing has to be measured at start, before the first easing.
 */
#include "game/salon/carousel.h"

#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/salon/in_salon_scene_controller.h"

namespace game {

namespace {

constexpr int kPageLength = 4, kLastPage = 8;
/// How fast a row closes in on its place, a second.
constexpr float kSettlingRate = 5, kArrowRate = 10;

struct CarouselEvents {
    CallbackBool startScroll;
};

Vec3 PointerInWorld() { return Camera::Main()->ScreenToWorld(Input::PointerPosition()); }

} // namespace

// Takes the gap between the first two buttons as valid for the row and cuts off the fraction, so
// 150.8 becomes 150. With fewer than two buttons the spacing stays as it was, 0 by default, and
// EaseTo then heads for x = 0.
void ButtonRow::MeasureSpacing() {
    distance.resize(buttons.size());
    if (buttons.size() < 2) return;
    objDistance =
        int(std::abs(UiRect::On(buttons[1])->AnchoredPosition().x - UiRect::On(buttons[0])->AnchoredPosition().x));
}

// Buttons at -100, 0 and 100 with the mark at 50 lie 150, 50 and 50 away, which gives {1, 2}. An
// empty row gives an empty list.
std::vector<int> ButtonRow::Nearest() {
    const float mark = center->Self()->Position().x;
    distance.clear();
    for (const Ref<SceneObject>& button : buttons) distance.push_back(std::abs(mark - button->Position().x));
    const auto least = std::min_element(distance.begin(), distance.end());
    std::vector<int> nearest;
    for (std::size_t i = 0; i < distance.size(); ++i)
        if (distance[i] == *least) nearest.push_back(int(i));
    return nearest;
}

void ButtonRow::EaseTo(int button, float rate) const {
    const Vec2 at = panel->AnchoredPosition();
    // With a spacing of 150, button 4 puts the target at x = -600. A frame of 0.02 s at rate 5
    // covers a tenth of what remains; the clamp keeps a long frame from overshooting.
    panel->SetAnchoredPosition({Lerp(at.x, -float(objDistance * button), Clamp01(Clock::Delta() * rate)), at.y});
}

CallbackBool& ScrollingController::startScroll() { return Lasting<CarouselEvents>().startScroll; }

bool ScrollingController::BeginsLaterPage(int button) {
    // True for 4 and 8 alone: 0 begins the first page, and 12 lies past the last.
    return button > 0 && button <= kLastPage && button % kPageLength == 0;
}

void ScrollingController::StartDrag() {
    draggDistance = PointerInWorld().x;
    if (!canScroll) return;
    startScroll()(false);
    goToPos = false;
    // With goToPos off and drugging on, Update eases nothing, so the row is left to the finger.
    drugging = true;
}

void ScrollingController::EndDrag() {
    constexpr float kLongestIdleDrag = 2;
    lastDraggDistance = PointerInWorld().x;
    if (!canScroll) return;
    goToPos = drugging = false;
    // A shorter drag turns no page, and the row settles back to minObjNum.
    if (std::abs(draggDistance - lastDraggDistance) <= kLongestIdleDrag) return;
    for (const int button : _row.Nearest()) TurnTowards(button, kLastPage);
}

void ScrollingController::ToLeftScrollTap() { StepByArrow(-6); }
void ScrollingController::ToRightScrollTap() { StepByArrow(2); }
// The higher limit admits page 12, which a drag cannot reach: from page 8, button 9 rounds up to
// 12.
void ScrollingController::LerpToPosTutorial(int pos) { TurnTowards(pos, kLastPage + kPageLength); }

void ScrollingController::BlockScroll() {
    DisableScrollrect();
    canScroll = false;
}

// Rounds away from the present page, so that one button's way turns a whole page.
void ScrollingController::TurnTowards(int button, int lastPage) {
    if (button < 0 || button == lastMinObjNum) return;
    // From page 4, button 5 gives (5 + 3) / 4 = 2, hence page 8, while button 3 gives 3 / 4 = 0,
    // hence page 0.
    const int dot = (button < lastMinObjNum ? button : button + kPageLength - 1) / kPageLength;
    if (dot * kPageLength > lastPage) return;
    minObjNum = lastMinObjNum = dot * kPageLength;
    LightDot(dot);
}

void ScrollingController::StepByArrow(int buttonsOn) {
    constexpr int kButtonsToADot = 3;
    startScroll()(false);
    const int target = _row.Nearest().back() + buttonsOn;
    // From button 4, a step of 2 leads to 6 and dot 2; a step of -6 would lead to -2 and is held
    // at 0.
    minObjNum = buttonsOn < 0 ? std::max(target, 0) : std::min(target, kLastPage);
    LightDot(minObjNum / kButtonsToADot);
    // Setting drugging as well switches off the slower easing in Update, so that only the arrow's
    // rate applies.
    goToPos = drugging = true;
}

void ScrollingController::LightDot(int dot) {
    for (std::size_t i = 0; i < points.size(); ++i) points[i]->color = int(i) == dot ? kWhite : startPointsColor;
}

// A tool that is pulled up out of the row does not take the row along.
void ScrollingController::OfferScrollView() {
    constexpr float kRowTop = -3.4f;
    const float y = PointerInWorld().y;
    if (y != kRowTop) scroll->SetEnabled(y < kRowTop);
}

void ScrollingController::ShowArrows() {
    const bool atStart = minObjNum <= 0, atEnd = minObjNum >= kLastPage;
    if ((atStart && !btnLeft->IsActiveSelf()) || (atEnd && !btnRight->IsActiveSelf())) return;
    btnLeft->SetActive(!atStart);
    btnRight->SetActive(!atEnd);
}

void ScrollingController::Describe(Fields& fields) {
    _row.Describe(fields);
    fields("btnRight", btnRight)("btnLeft", btnLeft)("points", points)("scroll", scroll);
    fields("minObjNum", minObjNum);
    fields.Method("StartDrag", &ScrollingController::StartDrag);
    fields.Method("EndDrag", &ScrollingController::EndDrag);
    fields.Method("ToLeftScrollTap", &ScrollingController::ToLeftScrollTap);
    fields.Method("ToRightScrollTap", &ScrollingController::ToRightScrollTap);
    fields.Method("EnableScrollrect", &ScrollingController::EnableScrollrect);
    fields.Method("DisableScrollrect", &ScrollingController::DisableScrollrect);
}

void ScrollingController::WhenCreated() {
    if (!TakeSlot()) DestroyImmediate(this);
}

void ScrollingController::WhenEnabled() {
    InSalonSceneController::levelFinished() += {this, &ScrollingController::BlockScroll};
}

void ScrollingController::WhenDisabled() {
    InSalonSceneController::levelFinished() -= {this, &ScrollingController::BlockScroll};
}

void ScrollingController::WhenStarted() {
    canScroll = true;
    // Read before LightDot paints the first dot white, or the unlit colour would be lost.
    if (!points.empty()) startPointsColor = points.front()->color;
    _row.MeasureSpacing();
    LightDot(minObjNum / kPageLength);
}

void ScrollingController::Update() {
    if (Input::IsHeld()) OfferScrollView();
    ShowArrows();
    // At rest or after a drag this line runs, after an arrow the next one does, and during a drag
    // neither.
    if (!drugging) _row.EaseTo(minObjNum, kSettlingRate);
    if (goToPos) _row.EaseTo(minObjNum, kArrowRate);
}

void ScrollingController::WhenPointerUp(const PointerEvent& event) {
    if (event.hit == Self()) draggDistance = lastDraggDistance = 0;
}

void ScrollingColourController::StartDrag() {
    goToPos = false;
    drugging = true;
}

void ScrollingColourController::StepByArrow(int buttonsOn) {
    // Without buttons Nearest would be empty and the upper bound below would be -1.
    if (_row.buttons.empty()) return;
    indexCar = std::clamp(_row.Nearest().back() + buttonsOn, 0, int(_row.buttons.size()) - 1);
    goToPos = true;
}

void ScrollingColourController::Describe(Fields& fields) {
    using Colours = ScrollingColourController;
    _row.Describe(fields);
    fields("scroll", scroll)("indexCar", indexCar);
    fields.Method("StartDrag", &Colours::StartDrag).Method("EndDrag", &Colours::EndDrag);
    fields.Method("ToLeftScrollTap", &Colours::ToLeftScrollTap).Method("ToRightScrollTap", &Colours::ToRightScrollTap);
    fields.Method("EnableScrollrect", &Colours::EnableScrollrect);
    fields.Method("DisableScrollrect", &Colours::DisableScrollrect);
}

void ScrollingColourController::Update() {
    // An arrow holds the row at indexCar until a drag starts. EndDrag clears goToPos, so the row
    // then stays where it was dropped.
    if (goToPos && !drugging) _row.EaseTo(indexCar, kArrowRate);
}

} // namespace game
