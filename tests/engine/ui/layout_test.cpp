/*
 * Checks the boxes that rows, columns, grids and fitters give to their children, by changing the
 * tree, letting Frames() run and comparing world boxes with sums done by hand.
 */
#include "engine/ui/layout.h"

#include "support/ui_test.h"

namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, RowsBuiltInCodeShareTheRoomAmongActiveChildren) {
    LoadCanvas("Lines: {UiRect: {anchors: [0, 0], pivot: 0, size: [330, 140]}, ColumnLayout: {}}");
    const auto add = [](const char* name, const char* parent) { UiRect::On(SceneObject::Create(name, Get(parent))); };
    add("First", "Lines");
    add("Second", "Lines");
    const auto row = Get("First")->AddComponent<RowLayout>();
    row->padding = Vec2(5);
    row->spacing = 10;
    for (const char* name : {"A", "B", "C"}) add(name, "First");
    Frames();
    EXPECT_TRUE(Spans(WorldBox("Second"), 0, 0, 330, 70));
    // Of the width 330, two paddings of 5 and two gaps of 10 leave 300, or 100 for each of three.
    // Without A one gap goes too, and 310 / 2 = 155.
    EXPECT_TRUE(Spans(WorldBox("B"), 115, 75, 215, 135));

    Get("A")->SetActive(false);
    Frames();
    EXPECT_TRUE(Spans(WorldBox("B"), 5, 75, 160, 135));
}

TEST_F(LayoutTest, NestedFittersSettleInOneFrame) {
    LoadCanvas(R"(
      Card: {UiRect: {anchors: [0, 1], pivot: [0, 1], size: 300},
        ColumnLayout: {stretches: false, spacing: 10, align: [1, 1]}, ContentFitter: {height: true}, children: {
          Grid: {UiRect: {size: 200}, GridLayout: {cellSize: [60, 40], spacing: 10, align: [0, 1]},
            ContentFitter: {height: true},
            children: {A: {UiRect: {}}, B: {UiRect: {}}, C: {UiRect: {}}}},
          Footer: {UiRect: {size: [50, 20]}}}})");
    // Three cells of 60 and two gaps fill the grid's 200, so the card is 40 + 10 + 20 = 70 high. D
    // opens a second row: the grid grows to 90 and the card to 120, which needs the inner height
    // before the outer.
    EXPECT_TRUE(Spans(WorldBox("Card"), 0, 650, 300, 720));
    EXPECT_TRUE(Spans(WorldBox("C"), 240, 680, 300, 720));

    Instantiate(Get("A"), Get("Grid"))->SetName("D");
    Frames();
    EXPECT_TRUE(Spans(WorldBox("D"), 100, 630, 160, 670));
    EXPECT_TRUE(Spans(WorldBox("Footer"), 250, 600, 300, 620));
    EXPECT_TRUE(Spans(WorldBox("Card"), 0, 600, 300, 720));
}

TEST_F(LayoutTest, AChildMayStrayAndIsPlacedAgainWhenItComesBack) {
    LoadCanvas("Row: {RowLayout: {stretches: false}, children: {A: {UiRect: {}}, B: {UiRect: {}}}}");
    Get("B")->SetPosition({0, 0, 0});
    Frames();
    // The row does not pull B back while its children stay the same.
    EXPECT_NEAR_POINT(Get("B")->Position(), Vec2(0), 0.01f);

    Get("B")->SetParent(Get("Canvas"));
    Frames();
    Get("B")->SetParent(Get("Row"));
    Frames();
    // Two children of 100 are centred on 640 and overflow the row, so B starts there.
    EXPECT_TRUE(Spans(WorldBox("B"), 640, 310, 740, 410));
}

} // namespace
