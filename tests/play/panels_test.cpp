/*
 * Opens and leaves the game's panels by their buttons and by the back key, then reads from the
 * dumps which of them are still there.
 */
#include "play/play_test.h"

namespace {

using PanelsPlayTest = PlayTest;

TEST_F(PanelsPlayTest, SettingsOpenAndCloseOnEveryScreen) {
    for (const std::string size : {"960x720", "1280x720", "1600x720"}) {
        const auto dumps = Play("--language Russian --size " + size, R"(until MainMenu
tap SettingsButton
wait 0.5
dump
tap Settings/Panel/Close
wait 0.5
dump
)");
        EXPECT_EQ(ObjectIn(dumps.at(0), "Terms/Label")["components"]["Text"]["text"].AsText(), "Условия использования");
        EXPECT_FALSE(FindIn(dumps.at(1), "Settings/Panel")) << size;
    }
}

TEST_F(PanelsPlayTest, TheBackKeyAsksBeforeQuitting) {
    const auto dumps = Play("", R"(until MainMenu
tap SettingsButton
wait 0.5
back
wait 0.5
dump
tap Cancel
wait 0.6
dump
)");
    // The first back key has to do both: take the settings away and bring up the question.
    EXPECT_EQ(ObjectIn(dumps.at(0), "Accept")["tag"].AsText(), "ConfirmQuit");
    EXPECT_FALSE(FindIn(dumps.at(0), "Settings/Panel"));
    EXPECT_FALSE(FindIn(dumps.at(1), "WarningPanel"));
}

TEST_F(PanelsPlayTest, HomeLeadsOutOfAPause) {
    const auto dumps = Play("--scene SampleNotices", R"(until SampleNotices
tap PauseButton
wait 0.5
tap Home
until MainMenu 5
dump
wait 1
dump
)");
    // The dumps are a second apart, so equal angles would mean that the pause had outlived its
    // scene.
    EXPECT_NE(ObjectIn(dumps.at(0), "Rays")["angle"], ObjectIn(dumps.at(1), "Rays")["angle"]) << "time runs again";
}

// Nothing is read from the dumps here: Play's own expectations are the whole test.
TEST_F(PanelsPlayTest, TheNoticesSurviveAMonkey) { Play("--scene SampleNotices --seed 3", "monkey 400\n"); }

} // namespace
