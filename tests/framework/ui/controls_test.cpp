/*
 * Checks the handlers that sit beside buttons, toggles and blockers, and the canvases, rows and
 * scroll views that CanvasConstructor builds from code. Controls are tapped or dragged through the
 * event system, and what their callbacks hear is gathered in order, so one comparison at the end
 * covers both the calls and their sequence. Layout is checked as spans in screen units with y
 * growing upwards, on a screen of 1280 by 720.
 */
#include "engine/animation/animator.h"
#include "engine/input/event_system.h"
#include "engine/scene/stage.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/control_handlers.h"
#include "framework/ui/pointer_click.h"
#include "panel_test.h"
#include "support/ui_test.h"

namespace {

using ControlTest = PanelTest;
using Ui = CanvasConstructor;

// Corner 0 is the lower left one and corner 2 the upper right one, so the pair spans the whole
// rectangle.
Rect Box(const Ref<UiRect>& rect) { return {rect->WorldCorners()[0], rect->WorldCorners()[2]}; }

struct Switch : ToggleButton {
    void OnValueChanged(bool val) override { heard.push_back(val); }
    std::vector<bool> heard;
};

TEST_F(ControlTest, AHandlerHearsItsControlAndCentresItWithoutMovingIt) {
    AddDocument("asset", "Still", "AnimatorController: {states: {Idle: {}}}");
    LoadScene(R"(
Canvas: {Canvas: {}, children: {Switch: {position: [10, 20], scale: [2, 3], Image: {}, Toggle: {},
  UiRect: {anchors: [0, 0], pivot: [0, 0], size: [100, 40]}, Animator: {controller: Still}}}})");
    const auto handler = Get("Switch")->AddComponent<Switch>();
    // Moving the pivot alone would shift the control, so its position has to be corrected too. The
    // size of 100 by 40, scaled by 2 and 3, is 200 by 120, which from (10, 20) still reaches (210,
    // 140).
    EXPECT_EQ(Get<UiRect>("Switch")->Pivot(), Vec2(0.5f));
    EXPECT_TRUE(Spans(Box(Get<UiRect>("Switch")), 10, 20, 210, 140));
    EXPECT_TRUE(Get<Animator>("Switch")->realTime);
    Tap(handler);
    // A change made from code is heard just like a tap.
    handler->SetToggle(false);
    EXPECT_EQ(handler->heard, (std::vector{true, false}));
}

TEST_F(ControlTest, ALockedControlSwallowsTheClickAndABlockerTellsOfItself) {
    std::string heard;
    // Subscribed before the scene is loaded, because the blocker announces itself as it comes up
    // during loading.
    CanvasBlocker::OnCanvasLocked() += [&](bool locked) { heard += locked ? "up " : "down"; };
    CanvasBlocker::OnClick() += [&] { heard += "blocked "; };
    LoadScene(R"(
Canvas: {Canvas: {}, children: {
  Blocker: {UiRect: {anchors: stretch}, Image: {}, CanvasBlocker: {}},
  Link: {Image: {}, Button: {interactable: false}, PointerClickHandler: {}}}})");
    PointerClickHandler::On(Get("Link"))->OnClick([&](const PointerEvent*) { heard += "click "; });
    // The locked button adds nothing to the text, neither "click" nor "blocked": it takes the tap
    // itself and does not let it through to the blocker behind it.
    Tap(Get("Link"));
    TapAt(kCorner);
    Get<Button>("Link")->interactable = true;
    Tap(Get("Link"));
    Get("Blocker")->SetActive(false);
    EXPECT_EQ(heard, "up blocked click down");
}

TEST_F(ControlTest, CodeBuiltRowsHangFromTheTopAndTheirControlsWork) {
    const Ui root("Root");
    // The text is 40 high and hangs 10 below the top: 720 - 10 = 710 down to 670.
    EXPECT_TRUE(Spans(Box(Ui::AddText("Title", root.baseTran, 40, 10)->GetRect()), 0, 670, 1280, 710));

    std::string heard;
    const auto row = Ui::AddHorizontal(root.baseTran, 70, 50);
    const auto button = Ui::AddButton(row, "Go", [&] { heard += "go "; });
    const auto toggle = Ui::AddToggle(row, "Log", true, [&](Ui::ChangeToggle& parts, bool on) {
        heard += parts.label->text + (on ? " on" : " off");
    });
    Frames();
    const auto flag = toggle->targetGraphic;
    // The row covers 600 to 670 and its controls keep 5 units from its edges. The toggle fills the
    // right half, 645 to 1275, and its flag takes the left 315 units of that when on and the right
    // 315 when off.
    EXPECT_TRUE(Spans(Box(flag->GetRect()), 645, 605, 960, 665));
    Tap(button);
    Tap(toggle);
    EXPECT_TRUE(Spans(Box(flag->GetRect()), 960, 605, 1275, 665));
    EXPECT_EQ(flag->color, Color::FromBytes(215, 160, 160));
    // The initial value of true is not reported; only the tap is.
    EXPECT_EQ(heard, "go Log off");
}

TEST_F(ControlTest, CodeBuiltCanvasesShareOneEventSystemAndTheirViewsScroll) {
    EXPECT_NEAR(Ui::CreateSimpleCanvas()->Size().y, 700, 0.01);
    Ref<UiRect> view;
    const auto content = Ui::AddRectView(Ui::CreateCanvas("Other", Canvas::Mode::Overlay, 3), 900, view);
    EXPECT_EQ(FindAll<EventSystem>().size(), 1u);

    view->SetAnchors(Anchors::Stretch());
    // The content is 900 high in a view of 720 and starts aligned to the top, so 180 units hang
    // below the screen.
    EXPECT_TRUE(Spans(Box(content), 0, -180, 1280, 720));
    Press({600, 100});
    // The finger rises by 500, far more than the 180 there are to scroll. After time to settle,
    // the content must rest with its lower edge at 0, and the sideways part of the drag must have
    // had no effect.
    for (const float y : {200.0f, 300.0f, 600.0f}) MoveTo({y, y});
    Release();
    RunFor(2);
    EXPECT_TRUE(Spans(Box(content), 0, 0, 1280, 900));
}

} // namespace
