#include <filesystem>

#include "engine/core/files.h"
#include "play/play_test.h"

namespace {

using namespace engine;

/// The free-coins panel of the waiting room, opened from the coin display, on a run after the first.
class FreeCoinsPlay : public PlayTest {
protected:
    FreeCoinsPlay() {
        // Videos on; no interstitial comes between the scenes of these scripts.
        ads = "on,interval=600";
        std::filesystem::create_directories(scratch.path + "/data");
        WriteFile(scratch.path + "/data/settings.json", R"({"CutScene": 1, "CoinsCount": 4})");
    }

    /// The offers are all in 6 s after the panel opens.
    static constexpr char kOpenPanel[] = "until MainMenu\nwait 0.5\ntap Play\nuntil ChooseAClient\nwait 1\n"
                                         "tap Coins\nwait 0.5\ndump\nwait 6\ndump\n";

    static int Coins(const Data& dump) { return int(dump["store"]["CoinsCount"].AsInt()); }
    static std::string Balance(const Data& dump) {
        return ObjectIn(dump, "Coins/Balance")["components"]["Text"]["text"].AsText();
    }
};

TEST_F(FreeCoinsPlay, AVideoWatchedFromThePanelPaysThreeCoinsThatFlyToTheDisplay) {
    const auto dumps =
        Play("", std::string(kOpenPanel) + "tap FreeCoins/Panel/Offers/Video\nwait 5.2\ndump\n" + "wait 2\ndump\n");
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_TRUE(FindIn(dumps[0], "FreeCoins/Panel"));
    EXPECT_FALSE(FindIn(dumps[0], "FreeCoins/Panel/Close")) << "not in the first 3 s";
    EXPECT_FALSE(FindIn(dumps[0], "FreeCoins/Panel/Offers/Video"));
    for (const char* shown : {"Close", "Offers/Game", "Offers/Video", "Offers/PointAtGame", "Offers/PointAtVideo"})
        EXPECT_TRUE(FindIn(dumps[1], std::string("FreeCoins/Panel/") + shown)) << shown;

    const Data& paid = dumps[2];
    EXPECT_EQ(Coins(paid), 7);
    EXPECT_EQ(Balance(paid), "7");
    EXPECT_FALSE(FindIn(paid, "FreeCoins/Panel")) << "the panel makes way for the coins";
    EXPECT_TRUE(FindIn(paid, "CoinFlight/1") && FindIn(paid, "CoinFlight/3"));
    EXPECT_EQ(Coins(dumps[3]), 7);
    EXPECT_FALSE(FindIn(dumps[3], "CoinFlight/1")) << "landed";
}

// The video pays while its card is still up: the coins are drawn over every panel and card, and the balance jumps as
// each comes down, 1, 1.2 and 1.4 s after they set off.
TEST_F(FreeCoinsPlay, TheVideosCoinsFlyInFrontOfItsCardAndTheBalanceJumpsAsEachLands) {
    const auto dumps = Play("", std::string(kOpenPanel) + "tap FreeCoins/Panel/Offers/Video\nwait 5.2\ndump\n" +
                                    "wait 1.05\ndump\nwait 1\ndump\n");
    ASSERT_EQ(dumps.size(), 5u);
    const Data& flying = dumps[2];
    ASSERT_TRUE(FindIn(flying, "CoinFlight/1"));
    ASSERT_TRUE(FindIn(flying, "AdsStandIn/Rewarded"));
    const Data& flights = ObjectIn(flying, "CoinFlights")["components"]["Canvas"];
    EXPECT_EQ(flights["mode"].AsText(), "Overlay") << "overlays are drawn over every camera";
    for (const Data& object : flying["objects"].Items())
        if (const Data* canvas = object["components"].Find("Canvas");
            canvas && &(*canvas)["order"] != &flights["order"])
            EXPECT_LT((*canvas)["order"].AsInt(), flights["order"].AsInt()) << object["path"].AsText();
    EXPECT_EQ(ObjectIn(flying, "Coins/Balance")["scale"], ObjectIn(dumps[4], "Coins/Balance")["scale"]) << "at rest";
    EXPECT_NE(ObjectIn(dumps[3], "Coins/Balance")["scale"], ObjectIn(dumps[4], "Coins/Balance")["scale"]) << "jumping";
}

TEST_F(FreeCoinsPlay, TheCandyMachineOfThePanelLeadsToTheCandyGameAndTheCloseButtonBack) {
    const auto dumps = Play("", std::string(kOpenPanel) + "tap FreeCoins/Panel/Close\nwait 0.3\ndump\n" +
                                    "tap Coins\nwait 0.3\ndump\ntap FreeCoins/Panel/Offers/Game\nuntil MatchThree\n"
                                    "wait 1\ndump\n");
    ASSERT_EQ(dumps.size(), 5u);
    EXPECT_FALSE(FindIn(dumps[2], "FreeCoins/Panel"));
    EXPECT_TRUE(FindIn(dumps[3], "FreeCoins/Panel/Offers/Game")) << "opened again, with its offers";
    EXPECT_EQ(dumps[4]["scene"].AsText(), "MatchThree");
    EXPECT_EQ(Coins(dumps[4]), 4);
}

// A pause by the back key before the close button has come lies over the panel: the child can leave it, and the
// panel goes on.
TEST_F(FreeCoinsPlay, APauseWhileThePanelIsUpIsSeenAndLeftAndThePanelGoesOn) {
    const auto dumps = Play("", "until MainMenu\nwait 0.5\ntap Play\nuntil ChooseAClient\nwait 1\ntap Coins\nwait 1\n"
                                "back\nwait 1\ndump\ntap Resume\nwait 6\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(FindIn(dumps[0], "Pause/Panel/Buttons/Resume"));
    EXPECT_FALSE(FindIn(dumps[0], "FreeCoins/Panel/Close"));
    EXPECT_FALSE(FindIn(dumps[1], "Pause/Panel"));
    EXPECT_TRUE(FindIn(dumps[1], "FreeCoins/Panel/Close") && FindIn(dumps[1], "FreeCoins/Panel/Offers/Video"));
}

// Without a network no video loads: a tap on the offer pays nothing, and the panel stays.
TEST_F(FreeCoinsPlay, WithoutANetworkTheVideoOfferPaysNothing) {
    const auto dumps = Play("--network none", std::string(kOpenPanel) + "tap FreeCoins/Panel/Offers/Video\nwait 7\n"
                                                                        "dump\n");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(Coins(dumps[2]), 4);
    EXPECT_TRUE(FindIn(dumps[2], "FreeCoins/Panel/Offers/Video"));
    EXPECT_FALSE(FindIn(dumps[2], "CoinFlight/1"));
}

} // namespace
