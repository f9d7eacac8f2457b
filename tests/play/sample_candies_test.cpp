/*
 * Taps one candy and takes three dumps, 0.45, 1.45 and 7.45 seconds later: in the middle of the
 * hop, after the landing with the bar open, and once the bar has gone.
 */
#include "play/play_test.h"

using SampleCandiesTest = PlayTest;

TEST_F(SampleCandiesTest, ATappedCandyHopsAndSparklesAndTheCandyBarCountsItAndRisesAwayAgain) {
    const auto dumps = Play("--scene SampleCandies --size 1280x720",
                            "until SampleCandies\nwait 0.5\ntap pig\nwait 0.45\ndump\nwait 1\ndump\nwait 6\ndump\n");
    ASSERT_EQ(dumps.size(), 3u);
    const auto heightOf = [](const engine::Data& dump, std::string_view path) {
        return ObjectIn(dump, path)["at"].Items()[1].AsFloat();
    };
    // Only the picture hops while its parent stays put, and a smaller y is higher on the screen.
    EXPECT_LT(heightOf(dumps[0], "pig/Picture"), heightOf(dumps[0], "pig") - 20) << "up in its hop";
    EXPECT_TRUE(FindIn(dumps[0], "pig/Sparkle"));
    EXPECT_FALSE(FindIn(dumps[0], "kot/Sparkle")) << "only the tapped one";

    EXPECT_NEAR(heightOf(dumps[1], "pig/Picture"), heightOf(dumps[1], "pig"), 1) << "landed";
    EXPECT_FALSE(FindIn(dumps[1], "pig/Sparkle"));
    EXPECT_TRUE(FindIn(dumps[1], "Bar/Shelf"));
    EXPECT_EQ(ObjectIn(dumps[1], "Counter")["components"]["CountCoin"]["coinsInt"].AsInt(), 1);

    EXPECT_FALSE(FindIn(dumps[2], "Bar")) << "closed after six seconds";
}
