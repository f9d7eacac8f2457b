/*
 * Checks a scroll view and its bar by dragging, tapping and letting time pass, then reading how
 * far the list has moved. The list can travel 1000 - 200 = 800 units, and the normalized position
 * falls from 1 at its top to 0 at its end. A canvas unit is two pixels here, so finger positions
 * are doubled.
 */
#include "engine/ui/scroll_view.h"

#include "support/ui_test.h"

namespace {

/// On a screen of twice the reference size: a view 200 high on a list 1000 high, with a bar 200 to the right.
class ScrollViewTest : public UiTest {
protected:
    static constexpr Vec2 kMiddle{1280, 720};

    ScrollViewTest() {
        Screen::Resize(2560, 1440);
        LoadCanvas(R"(
          View: {UiRect: {size: 200}, Image: {}, Mask: {}, ScrollView: {content: List, horizontal: false, bar: Bar},
            children: {List: {UiRect: {anchors: [0, 1, 1, 1], pivot: [0.5, 1], size: [0, 1000]}}}},
          Bar: {position: [200, 0], UiRect: {size: [20, 200]}, Image: {}, ScrollBar: {handle: Handle},
            children: {Handle: {Image: {}, UiRect: {size: 0}}}})");
        _view = Get<ScrollView>("View");
    }

    static float Scrolled() { return Get<UiRect>("List")->AnchoredPosition().y; }

    /// Holds the list and moves it, in canvas units.
    static void Push(float way, int frames = 10) {
        Press(kMiddle);
        // The 30 pixels sideways must not move a vertical view. Fewer frames make a faster finger
        // and so a stronger flick.
        for (int i = 1; i <= frames; ++i) MoveTo(kMiddle + Vec2(30, 2 * way * float(i) / float(frames)));
    }

    Ref<ScrollView> _view;
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsAxisAndStaysWhereItIsPutDown) {
    std::vector<float> told;
    _view->scrolled += [&told](Vec2 position) { told.push_back(position.y); };
    Push(200);
    // Holding still before the release takes the speed away, so no glide follows.
    RunFor(0.5);
    Release();
    RunFor(1);
    EXPECT_NEAR_POINT(Get<UiRect>("List")->AnchoredPosition(), Vec2(0, 200), 0.01f);
    ASSERT_EQ(told.size(), 10);
    EXPECT_NEAR(told.back(), 0.75f, 0.001f);
}

TEST_F(ScrollViewTest, GlidesAfterAFlickUntilItIsTouched) {
    Push(100);
    Release();
    RunFor(0.2);
    EXPECT_GT(Scrolled(), 160);
    const float caught = Scrolled();
    TapAt(kMiddle);
    RunFor(1);
    EXPECT_EQ(Scrolled(), caught);

    _view->inertia = false;
    Push(100);
    Release();
    RunFor(1);
    EXPECT_NEAR(Scrolled(), caught + 100, 0.01f);
}

TEST_F(ScrollViewTest, ResistsPastItsEndsAndComesToRestThere) {
    Push(-150);
    EXPECT_LT(Scrolled(), -20);
    EXPECT_GT(Scrolled(), -80);
    Release();
    RunFor(1);
    EXPECT_EQ(Scrolled(), 0);

    Push(300, /*frames=*/3);
    Release();
    RunFor(2);
    EXPECT_EQ(Scrolled(), 800);

    _view->elastic = false;
    Push(150);
    EXPECT_EQ(Scrolled(), 800);
}

TEST_F(ScrollViewTest, CanBePositionedWhileItsPanelIsShrunkToNothing) {
    Get("View")->SetLocalScale(Vec3(0));
    _view->SetNormalizedPosition({0, 0.25f});
    Frames();
    // This is (1 - 0.25) * 800. At scale 0 the world boxes collapse, so the lengths have to come
    // from the list's own units.
    EXPECT_EQ(Scrolled(), 600);
    EXPECT_EQ(_view->NormalizedPosition(), Vec2(0, 0.25f));
}

TEST_F(ScrollViewTest, SwitchedOffInADragItLetsGo) {
    Push(-100);
    // The release comes while the view is off, so switching off must itself end the drag for the
    // list to spring back later.
    _view->SetEnabled(false);
    Release();
    _view->SetEnabled(true);
    RunFor(1);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, TheBarShowsAndSetsThePositionAndHidesWhenAllFits) {
    // A fifth of the list shows, so the handle takes 80 of the bar's 400 pixels. Dragging it 80 of
    // the free 320 moves the list a quarter of 800.
    EXPECT_TRUE(Spans(WorldBox("Handle"), 1660, 840, 1700, 920));
    Press({1680, 910});
    MoveTo({1680, 830});
    Release();
    EXPECT_NEAR(Scrolled(), 200, 0.01f);
    // The tap falls below the handle, now at 760 to 840; the bar's middle stands for half of 800.
    TapAt({1680, 720});
    EXPECT_NEAR(Scrolled(), 400, 0.01f);

    // A list of 150 fits into the view of 200, so nothing is left to scroll.
    Get<UiRect>("List")->SetSizeOffset({0, 150});
    RunFor(1);
    EXPECT_FALSE(Get("Bar")->IsActive());
    EXPECT_EQ(Scrolled(), 0);
}

} // namespace
