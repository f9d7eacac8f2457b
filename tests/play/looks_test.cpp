/*
 * Checks that tool looks and things to wear, once chosen or bought, reach both the store and the
 * scenes. One test prepares a store with coins, has PlayAndKill shop and end the game by force,
 * then starts a second game on the same data folder to see what had reached the disk. The other
 * follows a first visit from the looks to the salon, and finishes with random input.
 */
#include <filesystem>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "play/play_test.h"

namespace {

using namespace engine;

class LooksPlay : public PlayTest {
protected:
    /// Plays the script and kills the game as soon as the last command has been answered, so that nothing is saved on
    /// the way out.
    void PlayAndKill(const std::string& script) const {
        const std::string build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        WriteFile(scratch.path + "/input", script);
        // The game answers each command with one line, so this count tells the shell when the
        // script is done. It counts newlines, so the last command needs one too.
        const auto commands = std::ranges::count(script, '\n');
        // Descriptor 3 keeps the pipe's writing end open after `cat` is done; otherwise the game
        // would meet the end of its input and could leave in the normal way, saving as it goes.
        // The loop also stops when the process has died by itself, as the awaited lines would then
        // never come.
        const std::string command = fmt::format(
            "cd '{}' && rm -f feed && mkfifo feed && {{ '{}/playtest' --data data <feed >output 2>log & pid=$!; "
            "exec 3>feed; cat input >&3; "
            "while [ $(wc -l <output) -lt {} ] && kill -0 $pid 2>/dev/null; do sleep 0.05; done; "
            "kill -9 $pid; wait $pid; echo $? >status; }}",
            scratch.path, build, commands);
        ASSERT_EQ(std::system(command.c_str()), 0);
        // A shell reports death by signal as 128 plus its number, so SIGKILL gives 128 + 9 = 137.
        // Any other value means that the game had ended before the kill.
        ASSERT_EQ(Trim(ReadFile(scratch.path + "/status")), "137") << ReadFile(scratch.path + "/log");
        EXPECT_EQ(ReadFile(scratch.path + "/output").find("error"), std::string::npos);
    }

    static std::string SpriteOf(const Data& dump, std::string_view path, std::string_view component = "Image") {
        return ObjectIn(dump, path)["components"][component]["sprite"].AsText();
    }
};

// A look and a thing to wear, bought one after the other; then the game is killed without warning.
TEST_F(LooksPlay, ALookAndAnItemBoughtBeforeACrashAreStillBoughtChosenAndWornAndPaidForOnce) {
    std::filesystem::create_directories(scratch.path + "/data");
    WriteFile(scratch.path + "/data/settings.json",
              R"({"CoinsCount": 20, "GameFinished": 1, "InSalonInstrumentFinished": 1})");
    // Look and item are each tapped twice, yet the 20 coins may only fall by 6 + 5, to the 9
    // expected below.
    PlayAndKill(std::string(kMenuToLooks) + "tap ScissorsSlot\nwait 1\ntap RightPanel/Cell1\ntap RightPanel/Cell1\n" +
                "wait 1.2\ntap CapeSlot\nwait 1\ntap RightPanel/Cell0\nwait 1.2\ntap Next\nuntil InSalon\nwait 2.3\n" +
                "tap HeadButton\nwait 1.2\ntap Head/Chest/Items/item1\ntap Head/Chest/Items/item1\nwait 0.5\n");

    const auto dumps = Play("", std::string(kMenuToLooks) + "dump\ntap Next\nuntil InSalon\nwait 1\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    const Data& store = dumps[0]["store"];
    EXPECT_EQ(store["ScissorsStar"].AsInt(), 1);
    EXPECT_EQ(store["scissors"].AsText(), "ScissorsStar");
    EXPECT_EQ(store["Cape"].AsText(), "CapeHearts");
    EXPECT_EQ(store["CoinsCount"].AsInt(), 9) << "a look of 6 and an item of 5, each paid once";
    // The key is tested first, so AsInt is asked only of the accessories' entries and not of texts
    // such as the chosen scissors.
    int items = 0;
    for (const auto& [key, value] : store.Entries()) items += key.starts_with("Accessory") && value.AsInt() == 1;
    EXPECT_EQ(items, 1);
    EXPECT_EQ(SpriteOf(dumps[0], "ScissorsSlot/scissors"), "star");

    EXPECT_EQ(SpriteOf(dumps[1], "scissors/Picture/Art"), "star");
    EXPECT_EQ(SpriteOf(dumps[1], "HangingCape", "SpriteRenderer"), "hearts");
    EXPECT_EQ(ObjectIn(dumps[1], "Coins/Balance")["components"]["Text"]["text"].AsText(), "9");
}

// The way on is there as soon as a look has been chosen, also while it flies.
TEST_F(LooksPlay, AFirstVisitLeadsOnToTheSalonAndAMonkeyBreaksNothing) {
    const auto dumps = Play("--seed 4", std::string(kMenuToLooks) +
                                            "dump\ntap CapeSlot\nwait 0.5\ntap RightPanel/Cell0\nwait 0.2\ndump\n"
                                            "tap Next\nuntil InSalon\nwait 1\ndump\nback\nuntil MainMenu\nwait 0.5\n"
                                            "tap Play\nuntil ChooseAClient\nwait 0.5\ntap 798 290\n"
                                            "until InSalonInstrumentSkins\nmonkey 300\n");
    // The monkey at the end adds no dump; Play itself judges it, by the exit code and the absence
    // of error answers.
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_FALSE(FindIn(dumps[0], "Next"));
    EXPECT_TRUE(ObjectIn(dumps[1], "Flyer")["components"].Find("Image"));
    EXPECT_TRUE(ObjectIn(dumps[1], "Next")["components"]["Button"]["interactable"].AsBool());
    EXPECT_EQ(SpriteOf(dumps[2], "HangingCape", "SpriteRenderer"), "hearts");
}
} // namespace
