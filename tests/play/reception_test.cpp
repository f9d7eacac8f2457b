#include "play/play_test.h"

namespace {

using namespace engine;
using Reception = PlayTest;

// The back key, at any moment of an arrival, leads to the menu and leaves no client, no voice and no pending switch.
TEST_F(Reception, BackAtAnyMomentOfAnArrivalLeavesNothingBehind) {
    // Before the client, while it greets, while the host answers, while the switch is pending.
    for (const char* moment : {"0.5", "1.6", "4.6", "5.4"}) {
        SCOPED_TRACE(moment);
        const auto dumps = Play("--scene OutSalon --seed 4", std::string("until OutSalon\nwait ") + moment +
                                                                 "\ndump\nback\nuntil MainMenu\nwait 3\ndump\n");
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(dumps[0]["scene"].AsText(), "OutSalon");
        const Data& menu = dumps[1];
        EXPECT_EQ(menu["scene"].AsText(), "MainMenu");
        EXPECT_FALSE(FindIn(menu, "Placement")) << "the reception is gone";
        for (const Data& object : menu["objects"].Items())
            EXPECT_FALSE(object["components"].Find("PersonComponentController")) << object["path"].AsText();
        EXPECT_THAT(SoundsIn(menu), testing::ElementsAre("Kids melody 30 Loop"));
    }
}

} // namespace
