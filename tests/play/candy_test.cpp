#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ranges>
#include <unistd.h>

#include <sys/wait.h>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/storage/json.h"
#include "play/conversation.h"
#include "play/play_test.h"

namespace {

using namespace engine;

class CandyPlay : public PlayTest {
protected:
    struct Result {
        int coins = 0, pairsNext = 0, shuffles = 0;
        bool left = false;
    };

    /// Plays one level with the finger alone: slides from one candy to the nearest of its kind, and shuffles when no
    /// try links anything.
    Result WinByFinger(int pairs, int seed) const {
        std::filesystem::create_directories(scratch.path + "/data");
        // The first seed plays from a fresh install, with the first-play hint running under the finger.
        WriteFile(scratch.path + "/data/settings.json",
                  seed == 1
                      ? std::string("{}")
                      : fmt::format(R"({{"CountPairsCandy": {}, "FirstThreeInRow": 1, "CoinsCount": 0}})", pairs));
        Conversation game(scratch.path, fmt::format("--scene MatchThree --seed {}", seed));
        game.Say("until MatchThree");
        return PlayToTheEnd(game);
    }

    /// Plays the level that has just opened until the game leaves it.
    Result PlayToTheEnd(Conversation& game) const {
        game.Say("wait 5");
        Result result;
        constexpr int kMostTries = 400;
        for (int turn = 0; turn < kMostTries && !result.left; ++turn) {
            const Data dump = game.Say("dump");
            if (dump["loading"].AsBool()) {
                result.left = true;
                result.coins = int(dump["store"]["CoinsCount"].AsInt());
                result.pairsNext = int(dump["store"]["CountPairsCandy"].AsInt());
                break;
            }
            const std::vector<Candy> candies = CandiesIn(dump);
            if (candies.empty()) {
                game.Say("wait 0.3");
                continue;
            }
            if (!LinkAPair(game, candies)) {
                game.Say("tap Canvas/mix");
                game.Say("wait 2.3");
                ++result.shuffles;
            }
        }
        EXPECT_EQ(game.Finish(), 0) << ReadFile(scratch.path + "/log");
        return result;
    }
};

TEST_F(CandyPlay, LevelsOfFiveAndOfTenPairsAreWonByFingerAloneAndPayThreeCoins) {
    for (const auto& [pairs, seed] : {std::pair{5, 1}, {5, 2}, {5, 3}, {10, 4}, {10, 5}, {10, 6}}) {
        SCOPED_TRACE(fmt::format("{} pairs, seed {}", pairs, seed));
        const Result result = WinByFinger(pairs, seed);
        EXPECT_TRUE(result.left);
        EXPECT_EQ(result.coins, 3);
        EXPECT_EQ(result.pairsNext, std::min(pairs + 1, 10));
    }
}

// The way a child finds the candy game: from the menu into the waiting room, the coin display, and the candy
// machine of the free-coins panel. The level is played to its end, and the game goes on.
TEST_F(CandyPlay, ALevelReachedFromTheMenuIsWonAndPaysThreeCoins) {
    std::filesystem::create_directories(scratch.path + "/data");
    WriteFile(scratch.path + "/data/settings.json",
              R"({"CutScene": 1, "CoinsCount": 4, "CountPairsCandy": 5, "FirstThreeInRow": 1})");
    setenv("ADS_STAND_IN", "on,interval=600", 1);
    Conversation game(scratch.path, "--seed 8");
    for (const char* step : {"until MainMenu", "wait 0.5", "tap Play", "until ChooseAClient", "wait 1", "tap Coins",
                             "wait 6.5", "tap FreeCoins/Panel/Offers/Game", "until MatchThree"})
        game.Say(step);
    const Result result = PlayToTheEnd(game);
    EXPECT_TRUE(result.left);
    EXPECT_EQ(result.coins, 4 + 3);
    EXPECT_EQ(result.pairsNext, 6);
}

// A child who does not win can always go: the home button leads to the client choice and pays nothing, after a pair
// has been linked as well as while the first-play hint is still speaking, which is then owed for the next level.
TEST_F(CandyPlay, TheHomeButtonLeavesALevelUnwonForTheClientChoice) {
    for (const bool firstPlay : {false, true}) {
        SCOPED_TRACE(firstPlay ? "during the first-play hint" : "after a pair");
        std::filesystem::remove_all(scratch.path + "/data");
        std::filesystem::create_directories(scratch.path + "/data");
        WriteFile(
            scratch.path + "/data/settings.json",
            fmt::format(R"({{"CountPairsCandy": 5, "FirstThreeInRow": {}, "CoinsCount": 2}})", firstPlay ? 0 : 1));
        Conversation game(scratch.path, "--scene MatchThree --seed 5");
        game.Say("until MatchThree");
        if (firstPlay) {
            game.Say("wait 4.6");
            ASSERT_TRUE(FindIn(game.Say("dump"), "Canvas/Finger"));
        } else {
            game.Say("wait 5");
            ASSERT_TRUE(LinkAPair(game, CandiesIn(game.Say("dump"))));
        }
        game.Say("tap Canvas/TopBar/Home");
        game.Say("until ChooseAClient");
        game.Say("wait 6"); // past the end of the hint's words
        const Data dump = game.Say("dump");
        EXPECT_EQ(dump["scene"].AsText(), "ChooseAClient");
        EXPECT_TRUE(dump["errors"].Items().empty());
        EXPECT_EQ(dump["store"]["CoinsCount"].AsInt(), 2);
        EXPECT_EQ(dump["store"]["CountPairsCandy"].AsInt(), 5);
        EXPECT_EQ(dump["store"]["FirstThreeInRow"].AsInt(), firstPlay ? 0 : 1);
        EXPECT_EQ(game.Finish(), 0) << ReadFile(scratch.path + "/log");
    }
}

// The back key neither leaves the candy machine nor stops it.
TEST_F(CandyPlay, TheBackKeyStaysAndAMonkeyBreaksNothing) {
    const auto dumps = Play("--scene MatchThree --seed 7",
                            "until MatchThree\nwait 1\nback\nwait 1\nback\nwait 3\ndump\nmonkey 300\nwait 3\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["scene"].AsText(), "MatchThree");
    EXPECT_FALSE(dumps[0]["loading"].AsBool());
    EXPECT_EQ(CandiesIn(dumps[0]).size(), 29u);
}

// The guided scene opens on its own, asks for a tilt first, and survives rough hands.
TEST_F(CandyPlay, TheTutorialOpensAsksForATiltAndAMonkeyBreaksNothing) {
    const auto dumps = Play("--scene Tutorial --seed 3", "until Tutorial\nwait 2.5\ndump\nmonkey 300\nwait 2\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(FindIn(dumps[0], "Phone"));
    EXPECT_EQ(CandiesIn(dumps[0]).size(), 2u);
    EXPECT_EQ(dumps[1]["scene"].AsText(), "Tutorial");
}

} // namespace
