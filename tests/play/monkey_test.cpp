#include <filesystem>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "play/conversation.h"
#include "play/play_test.h"

namespace {

using namespace engine;

/// Random hands on the whole game, with its ads, as a toddler's.
class MonkeyPlay : public PlayTest {
protected:
    MonkeyPlay() { ads = "on"; }

    /// The error lines that tell of a fault. Children tap twice, so the loader's refusal of a second switch is none;
    /// nor, in the editor, the sound pools' note to the developer that the candy jar's clinks make them grow.
    static std::vector<std::string> Faults(const Data& dump, std::string_view platform) {
        std::vector<std::string> faults;
        for (const Data& line : dump["errors"].Items())
            if (line.AsText().find("There is still a transition to the scene") == std::string::npos &&
                (platform != "editor" || line.AsText().find("sound streams are created for") == std::string::npos))
                faults.push_back(line.AsText());
        return faults;
    }

    static std::optional<std::string> TapOn(const Data& dump, std::string_view component) {
        for (const Data& object : dump["objects"].Items()) {
            const auto& at = object["at"].Items();
            if (object["components"].Find(component) && at[0].AsDouble() >= 0 && at[0].AsDouble() < 1280 &&
                at[1].AsDouble() >= 0 && at[1].AsDouble() < 720)
                return fmt::format("tap {} {}", at[0].AsDouble(), at[1].AsDouble());
        }
        return std::nullopt;
    }

    /// What a child does to get home: the home button, else the pause button that shows one, and a back key when the
    /// same tap did nothing, as an ad or a panel may lie over them. The candy machine is left only by a win.
    static bool WalkHome(Conversation& game) {
        std::string last;
        for (int tries = 0; tries < 40; ++tries) {
            const Data dump = game.Say("dump");
            const std::string& scene = dump["scene"].AsText();
            if (dump["loading"].AsBool()) {
                game.Say("wait 1");
            } else if (scene == "MainMenu") {
                return true;
            } else if (scene == "MatchThree") {
                const std::vector<Candy> candies = CandiesIn(dump);
                if (candies.empty()) {
                    game.Say("wait 0.3");
                } else if (!LinkAPair(game, candies)) {
                    game.Say("tap Canvas/mix");
                    game.Say("wait 2.3");
                }
                --tries; // a level takes a while
            } else {
                const auto home = TapOn(dump, "GoToMenuFixer"), pause = TapOn(dump, "PauseToggleButton");
                std::string step = "back";
                if (home && *home != last)
                    step = *home;
                else if (!home && pause && *pause != last)
                    step = *pause;
                game.Say(step);
                game.Say("wait 2");
                last = step;
            }
        }
        return false;
    }
};

TEST_F(MonkeyPlay, AToddlerOnAnyDeviceBreaksNothingAndCanAlwaysGoHome) {
    for (const auto& [platform, seed] : {std::pair{"android", 31}, {"ios", 32}, {"editor", 33}}) {
        SCOPED_TRACE(fmt::format("{}, seed {}", platform, seed));
        std::filesystem::remove_all(scratch.path + "/data");
        Conversation game(scratch.path, fmt::format("--platform {} --seed {}", platform, seed));
        for (int chunk = 0; chunk < 4; ++chunk) {
            game.Say("monkey 500");
            EXPECT_THAT(Faults(game.Say("dump"), platform), testing::IsEmpty());
        }
        EXPECT_TRUE(WalkHome(game));
        const Data last = game.Say("dump");
        EXPECT_THAT(Faults(last, platform), testing::IsEmpty());
        // playtest takes the loader's refusal for no fault, but it does take the editor's note so.
        const bool noted = std::ranges::any_of(last["errors"].Items(), [](const Data& line) {
            return line.AsText().find("sound streams are created for") != std::string::npos;
        });
        EXPECT_EQ(game.Finish(), noted ? 1 : 0) << ReadFile(scratch.path + "/log");
    }
}

TEST_F(MonkeyPlay, TheSameSeedAndScriptGiveTheSameDump) {
    for (const int seed : {5, 6}) {
        std::string outputs[2];
        for (std::string& output : outputs) {
            std::filesystem::remove_all(scratch.path + "/data");
            output = Run(fmt::format("playtest --seed {}", seed), "monkey 1500\ndump\nmonkey 500\ndump\n").output;
        }
        EXPECT_EQ(std::ranges::count(outputs[0], '\n'), 4);
        EXPECT_TRUE(outputs[0] == outputs[1]) << "seed " << seed;
    }
}

} // namespace
