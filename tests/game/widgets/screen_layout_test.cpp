/*
 * Loads a tiny scene per check and reads what the layout components did to it. The screen size is
 * set before the scene is loaded, because the layout is expected to have settled by the time the
 * load returns.
 */
#include "game/widgets/screen_layout.h"

#include "engine/core/screen.h"
#include "support/game_test.h"

namespace game {
namespace {

using ScreenLayout = GameTest;

TEST_F(ScreenLayout, OnlyTheListedUprightScreensAreKnown) {
    using enum EnumsOfScreens;
    // Being upright is not enough: 296x526 is taller than wide and still gives None.
    for (const auto& [width, height, screen] : {std::tuple{1080, 1920, S1080x1920},
                                                {480, 800, S480x800},
                                                {1440, 2960, S1440x2960},
                                                {1920, 1080, None},
                                                {296, 526, None}}) {
        Screen::Resize(width, height);
        LoadScene("Layout: {PanelsOrientationToScreen: {}, ScreenConfig: {}}");
        const Ref<PanelsOrientationToScreen> layout = Get<PanelsOrientationToScreen>("Layout");
        EXPECT_EQ(layout->screen, screen) << width;
        EXPECT_EQ(layout->panelOrientatin, screen == None ? PanelOrientation::None : PanelOrientation::Bottom);
    }
}

TEST_F(ScreenLayout, TheFirstCharacterIsPutInItsPlace) {
    LoadScene("{Layout: {ResetPositionCharacter: {}}, First: {Skeleton: {rig: Rigs/Character}}, Second: {Skeleton: "
              "{rig: Rigs/Character}}}");
    Frames();
    // Both characters have the same rig, so Second staying at the origin shows that just one is
    // moved.
    EXPECT_EQ(Get("First")->Position(), Vec3(-0.72f, -3.51f, 0));
    EXPECT_EQ(Get("Second")->Position(), Vec3(0));
}

TEST_F(ScreenLayout, AnElementOfATurnedScrollerStandsUpright) {
    LoadScene("Row: {angle: -90, children: {Toy: {RotateScrollerElements: {parent: Row}}}}");
    // An element that merely followed its row would be a quarter turn away, far beyond the
    // tolerance of 0.01.
    EXPECT_NEAR(Get("Toy")->Angle(), 0.707, 0.01);
}

} // namespace
} // namespace game
