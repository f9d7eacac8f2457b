/*
 * Walks through the widget pages by finger and back to the menu, checking the stars on the first
 * page and the stored quality level.
 */
#include "play/play_test.h"

using SampleWidgetsTest = PlayTest;

TEST_F(SampleWidgetsTest, AFingerGetsThroughAllPagesAndHome) {
    const auto dumps = Play("--scene SampleWidgets --size 1024x768", R"(until SampleWidgets
wait 2
tap Next
wait 0.5
drag 300 300 to 700 400
dump
tap Next
wait 0.5
tap Settings
tap More
tap Done
dump
tap Home
until MainMenu
)");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(FindIn(dumps[0], "Stars"));
    EXPECT_EQ(dumps[1]["store"]["QualitySettingsLevel"].AsInt<int>(), 2);
}
