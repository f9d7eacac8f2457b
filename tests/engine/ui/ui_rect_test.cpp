/*
 * Checks that anchored rectangles land where their anchors, pivot, size and position put them. The
 * tests load the same small canvas, change one input at a time and compare world boxes. The
 * expected numbers fit a canvas of 1280 by 720, with Panel centred at 440..840 by 260..460.
 */
#include "support/ui_test.h"

namespace {

class UiRectTest : public UiTest {
protected:
    UiRectTest() {
        LoadCanvas(R"(
          Panel: {UiRect: {size: [400, 200]}, children: {
            Bar: {position: [0, -10], UiRect: {anchors: [0, 1, 1, 1], pivot: [0.5, 1], size: [-20, 40]}, children: {
              Knob: {UiRect: {anchors: [1, 0.5], size: 20}}}}}},
          Layer: {UiRect: {anchors: stretch}})");
    }
};

TEST_F(UiRectTest, DescendantsFollowAChangeOfSizeAtOnceFromWhereverTheyWereMoved) {
    // Bar's width is Panel's 400 less 20, and its top hangs 10 below Panel's 460.
    EXPECT_TRUE(Spans(WorldBox("Bar"), 450, 410, 830, 450));
    Get("Knob")->SetPosition({800, 430, 0});
    EXPECT_EQ(Get<UiRect>("Knob")->AnchoredPosition(), Vec2(-30, 0));

    Get<UiRect>("Panel")->SetSize({600, 400});
    EXPECT_TRUE(Spans(WorldBox("Bar"), 350, 510, 930, 550));
    // The offset of -30 is kept from Bar's new right edge: 930 - 30 = 900.
    EXPECT_NEAR_POINT(Get("Knob")->Position(), Vec2(900, 530), 0.01f);
}

TEST_F(UiRectTest, SettersKeepTheOtherMeasures) {
    const auto bar = Get<UiRect>("Bar");
    bar->SetAnchorMax({0.5f, 1});
    EXPECT_TRUE(Spans(WorldBox("Bar"), 450, 410, 630, 450));
    bar->SetPivot({0, 0});
    // With the pivot at the lower left, the unchanged position (0, -10) puts that corner at (440,
    // 450).
    EXPECT_TRUE(Spans(WorldBox("Bar"), 440, 450, 620, 490));
    bar->SetAnchors(Anchors::Stretch());
    bar->SetOffsets({1, 2}, {-3, -4});
    EXPECT_TRUE(Spans(WorldBox("Bar"), 441, 262, 837, 456));
}

TEST_F(UiRectTest, ANewParentKeepsEitherTheLookOrTheAnchoredMeasures) {
    Get("Bar")->SetParent(Get("Layer"), Keep::World);
    EXPECT_TRUE(Spans(WorldBox("Bar"), 450, 410, 830, 450));
    Get("Bar")->SetParent(Get("Panel"), Keep::World);
    Get("Bar")->SetParent(Get("Layer"), Keep::Local);
    // Layer spans the canvas, so the width becomes 1280 - 20 and the top 720 - 10.
    EXPECT_TRUE(Spans(WorldBox("Bar"), 10, 670, 1270, 710));
}

TEST_F(UiRectTest, ACopyIsAnchoredInItsOwnParent) {
    Instantiate(Get("Bar"), Get("Layer"));
    EXPECT_TRUE(Spans(WorldBox("Layer/Bar"), 10, 670, 1270, 710));
    EXPECT_NEAR_POINT(Get("Layer/Bar/Knob")->Position(), Vec2(1270, 690), 0.01f);

    AddDocument("template", "Veil", "{UiRect: {anchors: stretch}}");
    Instantiate(Resources::Load<SceneObject>("Veil"), Get("Panel"));
    EXPECT_TRUE(Spans(WorldBox("Panel/Veil"), 440, 260, 840, 460));
}

} // namespace
