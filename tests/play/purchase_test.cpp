/*
 * Plays hat purchases in the salon and reads the outcome from the game's store and from the
 * objects in a dump. The kill test starts the game in the background, destroys it soon after the
 * taps, then starts it again on the same data folder, so the second run sees only what reached the
 * disk. The other test needs a single run with too few coins.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/storage/json.h"
#include "play/play_test.h"

namespace {

using namespace engine;

class PurchasePlay : public PlayTest {
protected:
    // Four commands make four answers; the kill test adds two taps, a drag and a wait, hence the 8
    // it passes on.
    static constexpr char kOpenHeadPanel[] = "until InSalon\nwait 2.3\ntap HeadButton\nwait 1.2\n";

    /// Plays the script, and kills the game without warning once it has answered `answers` commands.
    void PlayAndKill(const std::string& script, int answers) const {
        const std::string build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // The long wait keeps the game alive until the kill and leaves the last command
        // unanswered, so the count of answers stands still.
        WriteFile(scratch.path + "/input", script + "wait 600\n");
        // The braces keep the cd in the foreground: without them it would go to the background
        // together with the game, and pid would be written to the wrong folder.
        const std::string command = fmt::format(
            "cd '{}' && {{ '{}'/playtest --seed 4 --scene InSalon --data data <input >output 2>log & echo $! >pid; }}",
            scratch.path, build);
        ASSERT_EQ(std::system(command.c_str()), 0);
        const auto answered = [&] {
            // The shell may not have created the file yet. The cast gives both returns of the
            // lambda the type that std::count yields.
            if (!std::filesystem::exists(scratch.path + "/output")) return std::ptrdiff_t(0);
            const std::string output = ReadFile(scratch.path + "/output");
            return std::count(output.begin(), output.end(), '\n');
        };
        // Gives up after 600 naps of 50 ms, about 30 seconds; the count below then fails and shows
        // the log.
        for (int tries = 0; answered() < answers && tries < 600; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (int tries = 0; !std::filesystem::exists(scratch.path + "/pid") && tries < 100; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const int pid = std::stoi(ReadFile(scratch.path + "/pid"));
        ::kill(pid, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_EQ(answered(), answers) << ReadFile(scratch.path + "/log");
    }

    static int Bought(const Data& store) {
        int bought = 0;
        for (const auto& [key, value] : store.Entries())
            if (key.starts_with("Accessory") && value.AsInt() == 1) ++bought;
        return bought;
    }
};

// The coins and the thing they bought are stored together: a crash right after a tap keeps both or neither.
TEST_F(PurchasePlay, APurchaseSurvivesAKillAndIsPaidOnce) {
    std::filesystem::create_directories(scratch.path + "/data");
    WriteFile(scratch.path + "/data/settings.json", R"({"CoinsCount": 7})");
    // Two quick taps on a priced hat, and a swipe over another that costs as much.
    PlayAndKill(std::string(kOpenHeadPanel) + "tap Head/Chest/Items/item1\ntap Head/Chest/Items/item1\n"
                                              "drag Head/Chest/Items/item3 to Head/Chest/Items/item5\nwait 0.5\n",
                8);

    const auto dumps = Play("--seed 4 --scene InSalon", std::string(kOpenHeadPanel) + "dump\n");
    const Data& store = dumps.at(0)["store"];
    // One price of 5 taken from 7 leaves 2; the second tap on the same hat must cost nothing.
    EXPECT_EQ(store["CoinsCount"].AsInt(), 2);
    EXPECT_EQ(Bought(store), 1);
    EXPECT_FALSE(FindIn(dumps[0], "item1/Price"));
    EXPECT_TRUE(FindIn(dumps[0], "item3/Price"));
}

TEST_F(PurchasePlay, TooFewCoinsBuyNothing) {
    std::filesystem::create_directories(scratch.path + "/data");
    // One coin short of the 5 that the hat costs.
    WriteFile(scratch.path + "/data/settings.json", R"({"CoinsCount": 4})");
    const auto dumps =
        Play("--seed 4 --scene InSalon", std::string(kOpenHeadPanel) + "tap Head/Chest/Items/item1\nwait 0.5\ndump\n");
    EXPECT_EQ(dumps.at(0)["store"]["CoinsCount"].AsInt(), 4);
    EXPECT_EQ(Bought(dumps[0]["store"]), 0);
    EXPECT_TRUE(FindIn(dumps[0], "item1/Price"));
}

} // namespace
