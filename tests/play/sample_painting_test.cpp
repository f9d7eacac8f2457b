/*
 * Paints a picture and wipes a window by finger, then starts the scene again; painted pixels are
 * counted for each part of the picture.
 */
#include "play/play_test.h"

using SamplePaintingTest = PlayTest;

TEST_F(SamplePaintingTest, TheFingerColoursOnlyThePartUnderItAndWipesTheWindowUntilItCheers) {
    // The first dump comes while the finger is still down, to catch the sound of the brush; the
    // second follows its release.
    std::string script = "until SamplePainting\nwait 0.5\ndown 330 360\nmove 400 360\ndump\nmove 470 360\nup\ndump\n";
    // Nine level strokes, 25 pixels apart, wipe the window from top to bottom.
    for (int y = 230; y <= 430; y += 25)
        script += "drag 740 " + std::to_string(y) + " to 1030 " + std::to_string(y) + "\n";
    script += "wait 0.2\ndump\ntap Again\nuntil SamplePainting\nwait 0.5\ndump\n";
    const auto dumps = Play("--scene SamplePainting --size 1280x720", script);
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_THAT(SoundsIn(dumps[0]), testing::Contains("pokraska volos 1")) << "the brush is heard at once";
    const auto painted = [](const engine::Data& dump, std::string_view part) {
        return ObjectIn(dump, part)["components"]["Draw"]["_currentResultPixels"].AsInt<int>();
    };
    EXPECT_GT(painted(dumps[1], "Easel/Cream"), 0);
    EXPECT_EQ(painted(dumps[1], "Easel/Cup"), 0);
    EXPECT_EQ(painted(dumps[1], "Easel/Cherry"), 0);

    const engine::Data& veil = ObjectIn(dumps[2], "Window/Garden")["components"]["PaintingAlfa"];
    // More than 70 percent of the veil's pixels must have been wiped.
    EXPECT_GT(veil["_currentCountPixels"].AsFloat(), 0.7f * veil["_countPixels"].AsFloat());
    EXPECT_TRUE(FindIn(dumps[2], "Window/Cheer"));
    EXPECT_THAT(SoundsIn(dumps[2]), testing::Contains("tadam6"));

    EXPECT_EQ(painted(dumps[3], "Easel/Cream"), 0) << "a clean page";
    EXPECT_FALSE(FindIn(dumps[3], "Window/Cheer"));
}
