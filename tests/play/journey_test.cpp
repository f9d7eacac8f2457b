#include <fmt/core.h>

#include "play/play_test.h"

namespace {

using namespace engine;
using testing::AnyOf;
using testing::ElementsAre;
using testing::Eq;

/// The whole journey, by the finger alone, from a fresh install on.
class JourneyPlay : public PlayTest {
protected:
    /// From the looks of the tools through the salon into the fitting room, with a hat put on there.
    static constexpr char kLooksToFittingRoom[] = "tap CapeSlot\nwait 1\ntap RightPanel/Cell0\nwait 1.2\ntap Next\n"
                                                  "until InSalon\nwait 1.1\ndrag HangingCape to 640 500\nwait 1.1\n"
                                                  "tap Next\nuntil DesignerScene\nwait 1\ntap HeadButton\nwait 1.2\n"
                                                  "tap Head/Chest/Items/item0\nwait 1.5\n";

    static const Data& State(const Data& dump) {
        return ObjectIn(dump, "MainGameController")["components"]["MainGameController"];
    }
    static int Coins(const Data& dump) { return dump["store"]["CoinsCount"].AsInt(); }

    /// A street follows a farewell; until the streets are there, the loader falls back on the menu.
    static void ExpectAStreetOrTheFallback(const Data& dump) {
        EXPECT_THAT(dump["scene"].AsText(), AnyOf(Eq("OutInStreet"), Eq("OutInStreet2"), Eq("MainMenu")));
    }
};

TEST_F(JourneyPlay, TwoVisitsEndOneByTheReceptionAndOneByTheWaitingRoom) {
    // The first run: the story, a client, and out through the fitting room's finish to the reception.
    const auto first =
        Play("--seed 3", std::string("until MainMenu\nwait 0.5\ntap Play\nuntil ShowQueueInSalon\ndump\n") +
                             "until ChooseAClient\nwait 0.5\ntap 798 290\nuntil InSalonInstrumentSkins\n" +
                             kLooksToFittingRoom + "dump\ntap Next\nuntil OutSalon\nwait 0.5\ndump\nwait 3.5\ndump\n" +
                             "wait 6\ndump\n");
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[0]["store"]["CutScene"].AsInt(), 1);
    const int before = Coins(first[1]);
    const Data& departure = first[2];
    EXPECT_FALSE(State(departure)["firstPlay"].AsBool()) << "a farewell, not an arrival";
    EXPECT_TRUE(FindIn(departure, "Reward/Coin0"));
    EXPECT_EQ(Coins(first[3]), before + 3) << "each reward coin has flown to the display";
    EXPECT_FALSE(FindIn(first[3], "Reward/Coin0"));
    EXPECT_EQ(ObjectIn(first[3], "Coins/Balance")["components"]["Text"]["text"].AsText(), std::to_string(before + 3));
    ExpectAStreetOrTheFallback(first[4]);
    EXPECT_EQ(State(first[4])["lastIndexOutScene"].AsInt(), 1)
        << "the first farewell of a run leads to the second street";

    // The next run: play leads to the waiting room at once; the cash desk sends the client past the waiting clients.
    const auto second = Play("--seed 5", std::string(kMenuToLooks) + kLooksToFittingRoom +
                                             "tap CashDesk\nuntil ChooseAClient\nwait 0.5\ndump\nwait 16\ndump\n");
    ASSERT_EQ(second.size(), 2u);
    const Data& walkPast = second[0];
    EXPECT_EQ(walkPast["store"]["ClientStatus"].AsText(), "OutSalon");
    EXPECT_FALSE(FindIn(walkPast, "PauseButton")) << "no pause while the client walks past";
    const Data& after = second[1];
    EXPECT_EQ(Coins(after), Coins(first[3]) + 3);
    ExpectAStreetOrTheFallback(after);
    EXPECT_EQ(after["store"]["ClientStatus"].AsText(), "InSalon");
}

// The story button visits the aunt cat: the first time of a run the opening story follows, later the reception,
// where the client chosen last comes in and goes on to the looks.
TEST_F(JourneyPlay, TheStoryButtonVisitsTheAuntTwice) {
    const auto dumps = Play("--seed 2", "until MainMenu\nwait 0.5\ntap Story\nuntil AuntCat\nuntil ShowQueueInSalon\n"
                                        "until ChooseAClient\nwait 0.5\ntap 798 290\nuntil InSalonInstrumentSkins\n"
                                        "tap Home\nuntil MainMenu\nwait 0.5\ntap Story\nuntil AuntCat\ndump\n"
                                        "until OutSalon\nwait 3\ndump\nuntil InSalonInstrumentSkins\ndump\n");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_FALSE(State(dumps[0])["firstPlayAuntCat"].AsBool());
    const Data& arrival = dumps[1];
    EXPECT_TRUE(State(arrival)["firstPlay"].AsBool());
    const std::string chosen = arrival["store"]["CurrentClient"].AsText();
    ASSERT_FALSE(chosen.empty());
    EXPECT_TRUE(ObjectIn(arrival, chosen)["components"].Find("PersonComponentController")) << chosen << " comes in";
    EXPECT_FALSE(FindIn(arrival, "Reward/Coin0")) << "no reward on an arrival";
    EXPECT_THAT(SoundsIn(dumps[2]), ElementsAre("Loop 6 song"));
}

// The controls that no scene of the game has a place for: a settings card over a pause, and the candy game's door.
TEST_F(JourneyPlay, TheSampleOfTheSmallControlsLeadsIntoTheCandyGame) {
    const auto dumps =
        Play("--scene SampleJourneyControls", "until SampleJourneyControls\ntap Pause\nwait 0.5\ndump\ntap 100 600\n"
                                              "wait 0.5\ndump\ntap Drop\ntap Candy\nuntil MatchThree\ndump\n");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_TRUE(FindIn(dumps[0], "Settings/Panel"));
    EXPECT_FALSE(FindIn(dumps[1], "Settings/Panel"));
    EXPECT_TRUE(State(dumps[2])["firstPlay"].AsBool());
}

} // namespace
