/*
 * Checks the comb, the shampoo and the shower in a small salon scene. A sweep moves the held tool
 * a little with every command, and the dumps before, during and after it show which curls turned,
 * what foam appeared and whether everything returned to its place.
 */
#include <fmt/core.h>

#include "engine/core/math.h"
#include "play/play_test.h"

namespace {

using namespace engine;

class SampleSalon : public PlayTest {
protected:
    std::vector<Data> Play(const std::string& script) const {
        return PlayTest::Play("--scene SampleSalon --seed 1", "until SampleSalon\n" + script);
    }

    /// The finger's moves along a level line, one a frame.
    static std::string Sweep(int fromX, int toX, int y, int frames) {
        // Sends one move more than the frames, and the last lands exactly on toX: 800 to 900 in 10
        // gives 800, 810 and so on to 900. Multiplying before dividing matters, since 280 / 300
        // alone would be 0 in whole numbers.
        std::string moves;
        for (int i = 0; i <= frames; ++i) moves += fmt::format("move {} {}\n", fromX + (toX - fromX) * i / frames, y);
        return moves;
    }

    static int CountTagged(const Data& dump, std::string_view tag) {
        const auto& objects = dump["objects"].Items();
        return int(std::count_if(objects.begin(), objects.end(),
                                 [&](const Data& object) { return object["tag"].AsText() == tag; }));
    }

    static Vec2 PlaceOf(const Data& dump, std::string_view path) {
        const auto& at = ObjectIn(dump, path)["at"].Items();
        return {at[0].AsFloat(), at[1].AsFloat()};
    }

    /// Against the head, which sways.
    static float TurnOf(const Data& dump, std::string_view curl) {
        // Measured from the skull's own angle, so that a sway between two dumps does not pass for
        // a turned curl.
        return DeltaAngle(ObjectIn(dump, "Cat/Skull")["angle"].AsFloat() + 180,
                          ObjectIn(dump, curl)["angle"].AsFloat());
    }
};

TEST_F(SampleSalon, ADraggedToolTurnsTheCurlsUnderItAndAllGoesBackWhenItIsLetGo) {
    const auto dumps = Play("dump\ndown comb\n" + Sweep(800, 900, 430, 10) + "dump\nup\nwait 2\ndump\n");
    const Data &before = dumps.at(0), &held = dumps.at(1), &after = dumps.at(2);
    // One curl on the side that the comb sweeps and its counterpart on the other, which must not
    // stir.
    constexpr std::string_view kTouched = "Right/Cheek/curl0", kUntouched = "Left/Cheek/curl0";
    EXPECT_EQ(CountTagged(before, "Hair"), 180);

    EXPECT_LT(glm::distance(PlaceOf(held, "comb"), Vec2(900, 430)), 1);
    EXPECT_GT(TurnOf(held, kTouched), TurnOf(before, kTouched) + 10);
    EXPECT_NEAR(TurnOf(held, kUntouched), TurnOf(before, kUntouched), 0.1);
    EXPECT_THAT(held["sounds"].Items(), testing::Contains(Data("volosi")));

    // An exact match: the comb goes all the way home, not just near it.
    EXPECT_EQ(PlaceOf(after, "comb"), PlaceOf(before, "comb"));
    EXPECT_NEAR(TurnOf(after, kTouched), TurnOf(before, kTouched), 0.1);
    EXPECT_THAT(after["sounds"].Items(), testing::IsEmpty());
}

TEST_F(SampleSalon, TheShampooLeavesUpTo200BubblesAndTheShowerTakesThemAway) {
    // The sweep sends 301 moves, well over 200, so the count shows the limit and not the length of
    // the stroke.
    const auto dumps = Play("down shampoo\n" + Sweep(500, 780, 280, 300) + "up\ndump\ndown shower\n" +
                            Sweep(350, 930, 100, 60) + "up\nwait 1\ndump\n");
    EXPECT_EQ(CountTagged(dumps.at(0), "Foam"), 200);
    // Exactly the 200 bubbles are gone, and no other object was added or lost.
    EXPECT_EQ(dumps.at(1)["objects"].Items().size(), dumps.at(0)["objects"].Items().size() - 200);
}

} // namespace
