/*
 * Tests the programs from the outside, by exit code, log, answers and the files they leave. The
 * cases cover bad options, a missing display, damaged or unwritable settings, bad commands, and
 * the replay of a seeded game. Most go through Run, since Play would count an expected failure as
 * an error; the replay uses Play.
 */
#include <filesystem>

#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "engine/storage/json.h"
#include "play/play_test.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using Programs = PlayTest;

TEST_F(Programs, ABadOptionGivesTheUsageAndExitCodeTwo) {
    for (const char* command : {"hair-salon --size huge", "playtest --fast", "playtest --scene Nowhere"}) {
        const Outcome outcome = Run(command);
        EXPECT_EQ(outcome.exitCode, 2) << command;
        EXPECT_THAT(outcome.log, HasSubstr("usage: "));
    }
    EXPECT_EQ(Run("hair-salon --help").exitCode, 0);
}

TEST_F(Programs, WithoutADisplayTheGameSaysSoInOneLine) {
    // Unsetting the variables is not enough for Wayland, which falls back on a default socket name
    // in XDG_RUNTIME_DIR; the root folder holds no such socket.
    const Outcome outcome = Run("hair-salon", "", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.log, HasSubstr("display"));
    EXPECT_EQ(Split(Trim(outcome.log), '\n').size(), 1u) << outcome.log;
}

TEST_F(Programs, ADamagedOrUnwritableStoreCostsNoGameAndNoLastGoodSave) {
    const std::string good = R"({"CoinsCount": 7, "CutScene": 1})";
    // The cut leaves `{"CoinsCount": 7`, where the number is whole but the object never closes.
    // The list is valid JSON, yet has no keys to look settings up by.
    const std::pair<const char*, std::string> damages[] = {
        {"cut off", good.substr(0, good.size() / 2)}, {"garbage", "\x89\xff\0{[\"\n"}, {"a list", "[1, 2]"}};
    for (const auto& [damage, bytes] : damages) {
        std::filesystem::create_directories(scratch.path + "/data");
        WriteFile(scratch.path + "/data/settings.json.backup", good);
        WriteFile(scratch.path + "/data/settings.json", bytes);
        const Outcome outcome = Run("playtest --scene InSalon", "until InSalon\nwait 2\ndump\n");
        EXPECT_EQ(outcome.exitCode, 0) << damage << ": " << outcome.log;
        ASSERT_EQ(outcome.Dumps().size(), 1u) << damage;
        EXPECT_EQ(outcome.Dumps()[0]["store"]["CoinsCount"].AsInt(), 7) << damage;
        // The 7 must be back in the main file too, not just in the running game's memory.
        EXPECT_EQ(ParseJson(ReadFile(scratch.path + "/data/settings.json"))["CoinsCount"].AsInt(), 7) << damage;
    }

    // A data folder that cannot be made: the game plays on, with its settings in memory.
    std::filesystem::remove_all(scratch.path + "/data");
    // A plain file that already bears the folder's name keeps the folder from being made.
    WriteFile(scratch.path + "/data", "a file, not a folder");
    const Outcome outcome = Run("playtest --scene InSalon", "until InSalon\nwait 2\ndump\n");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.log;
    EXPECT_EQ(outcome.Dumps().size(), 1u);
}

TEST_F(Programs, ABadCommandIsAnsweredWithAnErrorAndTheScriptGoesOn) {
    // The last one fails because `input` is the script file that Run writes, so no picture can go
    // into a folder of that name.
    const std::vector<std::string> bad = {"jump",       "wait",     "wait -1",         "wait nan", "tap No/Such Thing",
                                          "up",         "tilt 1",   "drag 1 2 3 4",    "back up",  "until Nowhere 0.1",
                                          "monkey 1.5", "move 1 1", "shot input/x.png"};
    std::string script;
    for (const std::string& command : bad) script += command + "\n";
    const Outcome outcome = Run("playtest", script + "wait 0.1\n");
    const std::vector<std::string_view> answers = Split(Trim(outcome.output), '\n');
    // One answer for each command, in order: 13 errors and the ok of the closing wait.
    ASSERT_EQ(answers.size(), bad.size() + 1);
    for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_TRUE(ParseJson(answers[i]).Find("error")) << bad[i];
    EXPECT_EQ(answers.back(), R"({"ok":true})");
    // One refused command is enough for exit code 1, even though the last one succeeded.
    EXPECT_EQ(outcome.exitCode, 1);
}

TEST_F(Programs, ASeedAndAScriptReplayTheSameGameWhetherOrNotItIsDrawn) {
    // Returns the objects by value, as the dumps they come from are gone when the call ends.
    const auto play = [&](const std::string& seed, const std::string& between) {
        const std::string options = "--scene InSalon --size 640x480 --seed " + seed;
        std::filesystem::remove_all(scratch.path + "/data"); // what one game stores would steer the next
        return Play(options, "until InSalon\nmonkey 40\n" + between + "monkey 40\ndump\n").at(0)["objects"];
    };
    // The picture is taken between the two monkeys, so a drawing that used up random numbers or
    // moved the game's time would change the second one's taps and the final objects.
    const Data first = play("7", "shot picture.png\n");
    EXPECT_TRUE(first == play("7", ""));
    EXPECT_EQ(DecodePicture(ReadFile(scratch.path + "/picture.png")).value().height, 480);
}

} // namespace
