/*
 * Opens the hidden menu from the main menu by repeated taps and a code, turns on the overlay
 * there, and closes the menu again. Three dumps show the gate, the opened menu and the main menu
 * afterwards.
 */
#include "play/play_test.h"

namespace {

using TestersMenuPlay = PlayTest;

// The closing wait gives the hidden scene time to appear before the dump.
constexpr char kSixTaps[] = "tap TestersCorner\ntap TestersCorner\ntap TestersCorner\n"
                            "tap TestersCorner\ntap TestersCorner\ntap TestersCorner\nwait 0.5\n";

// The code of the build's settings; the game never shows or logs it.
constexpr char kCode[] = "3917";

TEST_F(TestersMenuPlay, SixTapsAndTheCodeOpenTheMenuWhoseOverlayOutlastsItsClosing) {
    const auto dumps = Play("", std::string("until MainMenu\nwait 0.5\n") + kSixTaps + "dump\n" +
                                    "tap AccessGate/InputField\ntype " + kCode +
                                    "\ntap AccessGate/Button\nwait 0.5\ndump\n"
                                    "tap TestHelper\nwait 0.2\ntap Close\nuntil MainMenu\nwait 1\ndump\n");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["scene"].AsText(), "HiddenMenu");
    EXPECT_TRUE(FindIn(dumps[0], "AccessGate/InputField"));

    // The gate must be gone once the code is accepted, with the menu's controls in its place.
    EXPECT_FALSE(FindIn(dumps[1], "AccessGate"));
    for (const char* control : {"Controls/Horizontal/RateApp", "Horizontal/TestHelper", "Horizontal/ClearData",
                                "Horizontal/Close", "Horizontal/Toggle"})
        EXPECT_TRUE(FindIn(dumps[1], control)) << control;
    EXPECT_FALSE(FindIn(dumps[1], "Loading"));

    const engine::Data& menu = dumps[2];
    EXPECT_EQ(menu["scene"].AsText(), "MainMenu");
    EXPECT_FALSE(FindIn(menu, "HiddenMenu"));
    EXPECT_TRUE(FindIn(menu, "TestersCorner"));
    // Matches the whole list, so no sound but the menu's melody may be playing.
    EXPECT_THAT(SoundsIn(menu), testing::ElementsAre("Kids melody 30 Loop"));
    // Exactly one: none would mean that the overlay went with the hidden menu, and two that it was
    // made again.
    EXPECT_EQ(std::ranges::count_if(menu["objects"].Items(),
                                    [](const engine::Data& object) { return object["components"].Find("TestHelper"); }),
              1);
}

} // namespace
