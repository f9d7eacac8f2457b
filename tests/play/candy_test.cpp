#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ranges>
#include <unistd.h>

#include <sys/wait.h>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/storage/json.h"
#include "play/play_test.h"

namespace {

using namespace engine;

/// A game of `playtest` that is talked to one command at a time, so that the next move can follow from what is seen.
class Conversation {
public:
    Conversation(const std::string& folder, const std::string& options) {
        const std::string build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        int toGame[2], fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) throw std::runtime_error("no pipe");
        _pid = fork();
        if (_pid == 0) {
            dup2(toGame[0], 0);
            dup2(fromGame[1], 1);
            for (const int end : {toGame[0], toGame[1], fromGame[0], fromGame[1]}) close(end);
            const std::string command =
                fmt::format("cd '{}' && exec '{}/playtest' --data data {} 2>log", folder, build, options);
            execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            _exit(127);
        }
        close(toGame[0]);
        close(fromGame[1]);
        _in = fdopen(toGame[1], "w");
        _out = fdopen(fromGame[0], "r");
    }
    Conversation(const Conversation&) = delete;
    ~Conversation() {
        if (_in) Finish();
    }

    Data Say(const std::string& command) {
        fmt::print(_in, "{}\n", command);
        fflush(_in);
        char* line = nullptr;
        std::size_t size = 0;
        const ssize_t read = getline(&line, &size, _out);
        const std::string answer =
            read > 0 ? std::string(line, std::size_t(read)) : std::string("{\"error\":\"gone\"}");
        free(line);
        Data parsed = ParseJson(Trim(answer));
        if (parsed.Find("error")) ADD_FAILURE() << command << ": " << answer;
        return parsed;
    }

    /// Closes the input, as a script's end does, and answers with the exit code.
    int Finish() {
        fclose(std::exchange(_in, nullptr));
        fclose(_out);
        int status = 0;
        waitpid(_pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = -1;
    FILE* _in = nullptr;
    FILE* _out = nullptr;
};

struct Candy {
    std::string tag;
    double x, y;
};

std::vector<Candy> CandiesIn(const Data& dump) {
    std::vector<Candy> candies;
    for (const Data& object : dump["objects"].Items()) {
        const std::string& path = object["path"].AsText();
        if (!path.starts_with("Candies/") || path.find('/', 8) != std::string::npos) continue;
        candies.push_back(
            {object["tag"].AsText(), object["at"].Items()[0].AsDouble(), object["at"].Items()[1].AsDouble()});
    }
    return candies;
}

/// Two of a kind, nearest first: the ones a child would try.
std::vector<std::pair<Candy, Candy>> LikelyPairs(const std::vector<Candy>& candies) {
    std::vector<std::pair<Candy, Candy>> pairs;
    for (std::size_t i = 0; i < candies.size(); ++i)
        for (std::size_t j = i + 1; j < candies.size(); ++j)
            if (candies[i].tag == candies[j].tag) pairs.emplace_back(candies[i], candies[j]);
    const auto apart = [](const auto& pair) {
        return std::hypot(pair.first.x - pair.second.x, pair.first.y - pair.second.y);
    };
    std::ranges::sort(pairs, {}, apart);
    return pairs;
}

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
            bool linked = false;
            for (const auto& [a, b] : LikelyPairs(candies) | std::views::take(4)) {
                game.Say(fmt::format("down {} {}", a.x, a.y));
                game.Say(fmt::format("move {} {}", b.x, b.y));
                game.Say("up");
                game.Say("wait 0.6");
                if (CandiesIn(game.Say("dump")).size() != candies.size()) {
                    linked = true;
                    break;
                }
            }
            if (!linked) {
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
