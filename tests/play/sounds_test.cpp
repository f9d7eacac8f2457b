/*
 * Listens to the menu and to the sample scene through the names of the sounds in each dump. The
 * menu test runs the game twice on one data folder, to tell the switches that are stored from the
 * one that is not.
 */
#include "play_test.h"

using engine::Data;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

using SoundsPlayTest = PlayTest;

std::vector<std::string> Sounds(const Data& dump) {
    std::vector<std::string> names;
    for (const Data& name : dump["sounds"].Items()) names.push_back(name.AsText());
    return names;
}

TEST_F(SoundsPlayTest, TheMenuPlaysAndClicksAndRemembersItsSwitches) {
    // The dump directly follows the tap, while the click can still be heard.
    const std::string openSettings = "until MainMenu\nwait 1\ntap SettingsButton\ndump\nwait 1\n";
    const auto first =
        Play("", openSettings + "tap Switches/Sound\ntap Switches/Music\ntap Switches/Vibration\ndump\n");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_THAT(Sounds(first[0]), ElementsAre("Kids melody 30 Loop", "Button - Click"));
    EXPECT_TRUE(ObjectIn(first[1], "[MUSIC] Sounds")["components"]["SoundSource"]["mute"].AsBool());

    const auto again = Play("", openSettings + "dump\n");
    ASSERT_EQ(again.size(), 2u);
    const auto isOff = [&](const char* name) {
        // The names turn round here: a toggle that is on means that its sound or vibration is off.
        return ObjectIn(again[1], name)["components"]["Toggle"]["isOn"].AsBool();
    };
    EXPECT_TRUE(isOff("Switches/Sound"));
    EXPECT_TRUE(isOff("Switches/Vibration"));
    EXPECT_FALSE(isOff("Switches/Music")); // a group's switch lasts for the run
}

TEST_F(SoundsPlayTest, TheSampleSpeaksAndIsHushed) {
    // Snip comes after Hush, so the second dump shows that only the speech was silenced and new
    // sounds still play.
    const auto dumps =
        Play("--scene SampleSounds", "until SampleSounds\nwait 1\ntap Say\ndump\ntap Hush\ntap Snip\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_THAT(Sounds(dumps[0]), Contains("hp-3"));
    EXPECT_THAT(Sounds(dumps[1]), testing::AllOf(Contains("noznizi"), Not(Contains("hp-3"))));
}

} // namespace
