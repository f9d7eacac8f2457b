#include <filesystem>

#include <fmt/core.h>

#include "play/play_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class VisitPlay : public PlayTest {
protected:
    // By way of the tools' looks, where the first visit's hint asks for a look to be chosen.
    static inline const std::string kEnter =
        std::string(kMenuToLooks) + "tap CapeSlot\nwait 1\ntap RightPanel/Cell0\nwait 1.2\ntap Next\nuntil InSalon\n";
    static constexpr char kDress[] = "wait 1.1\ndrag HangingCape to 640 500\nwait 1.1\n";
    /// On to the fitting room, and home from there.
    static constexpr char kThroughFittingRoom[] = "tap Next\nuntil DesignerScene\nwait 0.5\ntap Home\n";

    static int CountWith(const Data& dump, std::string_view component) {
        return int(std::ranges::count_if(dump["objects"].Items(),
                                         [&](const Data& object) { return object["components"].Find(component); }));
    }

    /// Nothing of a visit is left but what the scene itself brings. A monkey may have gone on from the menu to the
    /// waiting room and beyond, where the scene's own clients are not counted.
    static void ExpectTidy(const Data& dump) {
        const std::string scene = dump["scene"].AsText();
        const bool salon = scene == "InSalon", menu = scene == "MainMenu";
        if (salon || menu || scene == "InSalonInstrumentSkins")
            EXPECT_EQ(CountWith(dump, "PersonComponentController"), salon ? 1 : 0);
        EXPECT_LE(CountWith(dump, "Finger"), menu ? 0 : 1);
        EXPECT_THAT(SoundsIn(dump), ElementsAre(menu ? "Kids melody 30 Loop" : "Loop 6 song"));
    }
};

TEST_F(VisitPlay, EveryWayOutAtEveryMomentLeavesNothingBehind) {
    const std::string dress = kDress;
    const std::pair<std::string, std::string> moments[] = {
        {"wait 0.3\n", "back\n"},                                                     // the cape's hint is pending
        {"wait 2.5\ndown HangingCape\nmove 300 200\n", "back\nmove 640 500\nup\n"},   // dressed as the screen fades
        {"wait 8.5\n", kThroughFittingRoom},                                          // never dressed
        {"wait 1.4\n" + dress, "tap Home\n"},                                         // the scissors' hint is pending
        {dress + "down dryer\nmove 600 200\nmove 620 200\n", "back\nwait 0.1\nup\n"}, // a sound loops
        {dress + "tap shampoo\ntap elixir\nwait 0.3\n",
         "tap Next\ntap Restart\nuntil DesignerScene\nwait 0.5\ntap Home\n"}, // the new hair is pending
        {dress + "tap elixir\n", "tap Restart\ntap Next\nuntil InSalon\nwait 1\nback\n"},
    };
    for (const auto& [moment, wayOut] : moments) {
        SCOPED_TRACE(moment + wayOut);
        std::filesystem::remove_all(scratch.path + "/data"); // a very first visit has the most hints
        ExpectTidy(Play("--seed 2", kEnter + moment + wayOut + "until MainMenu\nwait 6\ndump\n").at(0));
    }
}

TEST_F(VisitPlay, VisitsFollowEachOtherAndARestartKeepsTheClient) {
    const std::string dress = kDress;
    const auto dumps = Play("--seed 1", kEnter + dress + kThroughFittingRoom + kEnter + dress +
                                            "tap elixir\nwait 2\ndump\ntap Restart\nuntil InSalon\nwait 6\ndump\n");
    const auto state = [](const Data& dump) {
        return ObjectIn(dump, "MainGameController")["components"]["MainGameController"];
    };
    EXPECT_TRUE(state(dumps[0])["tutorialPlayed"].AsBool());
    EXPECT_EQ(state(dumps[1])["currentClient"].AsText(), state(dumps[0])["currentClient"].AsText());
    EXPECT_TRUE(FindIn(dumps[0], "WornCape") && !FindIn(dumps[0], "HangingCape"));
    EXPECT_TRUE(FindIn(dumps[1], "HangingCape") && !FindIn(dumps[1], "WornCape"));
    ExpectTidy(dumps[1]);
}

TEST_F(VisitPlay, BackgroundingDropsTheCapeBackOnItsStand) {
    const auto dumps =
        Play("--scene InSalon", std::string("until InSalon\nwait 1.5\ndump\n") +
                                    "down HangingCape\nmove 300 100\nbackground\nforeground\nwait 1\ndump\n" + kDress +
                                    "dump\n");
    EXPECT_EQ(ObjectIn(dumps[1], "HangingCape")["at"], ObjectIn(dumps[0], "HangingCape")["at"]);
    EXPECT_FALSE(FindIn(dumps[1], "WornCape"));
    EXPECT_TRUE(FindIn(dumps[2], "WornCape"));
}

TEST_F(VisitPlay, AFittingRoomOpenedAloneDressesTheCurrentClientAndSendsItOn) {
    // By the cash desk to the waiting room at once, or by the way on, once it has come in, to the reception.
    for (const auto& [way, next] : {std::pair{"CashDesk", "ChooseAClient"}, std::pair{"Next", "OutSalon"}}) {
        SCOPED_TRACE(way);
        const auto dumps =
            Play("--scene DesignerScene", fmt::format("until DesignerScene\nwait 1\ndump\ntap HeadButton\n"
                                                      "wait 8\ntap {}\nuntil {}\nwait 2\ndump\n",
                                                      way, next));
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(CountWith(dumps[0], "PersonComponentController"), 1);
        EXPECT_TRUE(FindIn(dumps[0], "DogBoy")) << "the first client of a new game";
        EXPECT_TRUE(FindIn(dumps[1], "DogBoy")) << "it is carried on";
    }
}

TEST_F(VisitPlay, AMonkeyBreaksNothing) {
    for (int seed = 1; seed <= 3; ++seed) {
        const std::string script = fmt::format("until InSalon\n{}monkey 100\nwait 12\ndump\n", kDress);
        ExpectTidy(Play(fmt::format("--scene InSalon --seed {}", seed), script).at(0));
    }
}

} // namespace
