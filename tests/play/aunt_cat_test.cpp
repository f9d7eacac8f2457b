#include <filesystem>

#include "play/play_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

using AuntCatPlay = PlayTest;

// While the host talks, and once he has finished and the next scene is on its way.
TEST_F(AuntCatPlay, HomeAndBackLeaveHerRoomForTheMenuAndNothingFollows) {
    for (const char* moment : {"wait 0.2\n", "wait 2\n", "wait 5.4\n"})
        for (const char* wayOut : {"tap Home\n", "back\n"}) {
            SCOPED_TRACE(std::string(moment) + wayOut);
            std::filesystem::remove_all(scratch.path + "/data");
            const auto dumps = Play("--scene AuntCat", std::string("until AuntCat\ndump\n") + moment + wayOut +
                                                           "until MainMenu\nwait 8\ndump\n");
            EXPECT_THAT(SoundsIn(dumps[0]), ElementsAre("Loop 6 song", "hp-3"));
            EXPECT_EQ(dumps[1]["scene"].AsText(), "MainMenu");
            EXPECT_THAT(SoundsIn(dumps[1]), ElementsAre("Kids melody 30 Loop"));
        }
}

} // namespace
