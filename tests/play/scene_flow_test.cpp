/*
 * Goes through each kind of scene switch and looks for the cover during and after it.
 */
#include "play/play_test.h"

namespace {

using SceneFlow = PlayTest;

TEST_F(SceneFlow, EveryKindOfSwitchEndsUncoveredAndTheFadeSwallowsTaps) {
    std::string script = "until SampleSwitches\nwait 1\n";
    for (const std::string card : {"Fade", "Download", "Radial"})
        script += "tap " + card + "\nwait 0.3\ndump\nuntil SampleSwitches\nwait 1.2\ndump\n";
    script += "tap Fade\nwait 0.1\ntap Fade\nuntil SampleSwitches\nback\nuntil MainMenu\ndump\n";
    const auto dumps = Play("--scene SampleSwitches", script);
    ASSERT_EQ(dumps.size(), 7u);
    // Even dumps are taken 0.3 seconds into a switch and odd ones after arrival, so only 0, 2 and
    // 4 show the cover.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(FindIn(dumps[i], "FadeScreen") != nullptr, i % 2 == 0) << i;
    EXPECT_TRUE(dumps.back()["errors"].Items().empty());
}

} // namespace
