/*
 * Takes the salon's tools over a client's hair and judges them by what the dumps tell of the
 * curls, the foam and the sounds. Scripts are put together from strokes, each of which picks up a
 * tool, moves it and ends in one dump, so the order of the strokes fixes the index of every
 * result. Most checks compare percentages of curls between neighbouring dumps, since single curls
 * differ too much to be named. The second test interrupts the tools midway and looks for what they
 * leave behind.
 */
#include <fmt/core.h>

#include "engine/core/math.h"
#include "play/play_test.h"

namespace {

using namespace engine;
using testing::Contains, testing::Not;

/// What a dump tells of one curl.
struct Curl {
    // The length is the vertical scale of the curl's object, and the angle is in degrees.
    float angle, length;
    bool shown;
    std::string sprite;
    Data color;
};

class SalonTools : public PlayTest {
protected:
    /// The script begins once the client wears the cape.
    std::vector<Data> Play(const std::string& script) const {
        // Hides the base method of the same name, so that all scripts here share the scene, the
        // seed and the dressing of the client.
        return PlayTest::Play("--scene InSalon --seed 1",
                              "until InSalon\nwait 2\ndrag HangingCape to Belly/Cape\nwait 1.5\n" + script);
    }

    /// Takes the tool along the points, and keeps hold of it.
    static std::string Carry(std::string_view tool, const std::vector<Vec2>& way) {
        // Each leg sends 16 moves, steps 0 to 15, so a corner between two legs is sent twice. From
        // x 400 to 640 the finger advances 16 pixels a move: 400, 416, 432 and so on.
        constexpr int kStepsPerLeg = 15;
        std::string script = fmt::format("down {}\n", tool);
        // Needs two points or more: with a single one the tool would be picked up but never moved.
        for (std::size_t leg = 1; leg < way.size(); ++leg)
            for (int step = 0; step <= kStepsPerLeg; ++step) {
                const Vec2 point = Lerp(way[leg - 1], way[leg], float(step) / kStepsPerLeg);
                script += fmt::format("move {} {}\n", point.x, point.y);
            }
        return script;
    }
    static std::string Stroke(std::string_view tool, const std::vector<Vec2>& way) {
        return Carry(tool, way) + "up\nwait 1\ndump\n";
    }

    static int CountTagged(const Data& dump, std::string_view tag) {
        const auto& objects = dump["objects"].Items();
        return int(
            std::count_if(objects.begin(), objects.end(), [&](auto& each) { return each["tag"].AsText() == tag; }));
    }
    // Hidden curls are listed too, so shares are taken of the whole head of hair and not just of
    // what can be seen.
    static std::vector<Curl> Curls(const Data& dump) {
        std::vector<Curl> curls;
        for (const Data& object : dump["objects"].Items()) {
            if (object["tag"].AsText() != "Hair") continue;
            const Data& look = object["components"]["SpriteRenderer"];
            curls.push_back({object["angle"].AsFloat(), object["scale"].Items()[1].AsFloat(), look["enabled"].AsBool(),
                             std::string(look["sprite"].AsText()), look["color"]});
        }
        return curls;
    }
    /// The percentage of the curls that pass.
    static int Share(const Data& dump, const std::function<bool(const Curl&)>& passes) {
        const std::vector<Curl> curls = Curls(dump);
        // Whole percents, rounded down: 2 of 3 curls give 66, and 100 means that every curl
        // passed. The dump must hold at least one curl, or this divides by zero.
        return int(100 * std::size_t(std::count_if(curls.begin(), curls.end(), passes)) / curls.size());
    }
    static int Pointing(const Data& dump, float angle) {
        // Up to 25 degrees off on either side still counts: for 90, a curl at 70 passes and one at
        // 60 does not.
        return Share(dump, [&](const Curl& curl) { return std::abs(DeltaAngle(curl.angle, angle)) < 25; });
    }
    static int Shaped(const Data& dump, std::string_view sprite) {
        return Share(dump, [&](const Curl& curl) { return curl.sprite == sprite; });
    }
    static int Shown(const Data& dump) { return Share(dump, std::mem_fn(&Curl::shown)); }
    static float AllLength(const Data& dump) {
        float sum = 0;
        for (const Curl& curl : Curls(dump)) sum += curl.length;
        return sum;
    }

    // Screen points, with y growing downwards: an arc that climbs from 370 to 240 and comes down
    // again, and a level line well above it.
    const std::vector<Vec2> overScalp{{505, 370}, {530, 290}, {590, 240}, {690, 240}, {750, 290}, {775, 370}};
    const std::vector<Vec2> aboveHead{{400, 90}, {640, 90}, {880, 90}};
};

TEST_F(SalonTools, AVisitWithAllTwelveTools) {
    // The curls' own angles, in degrees.
    constexpr float kUp = 0, kLeft = 90, kDown = 180;
    // The opening dump, ten strokes, the painting stroke and the closing dump make 13, in the
    // order of the enum below. The dryer is held under the hair to blow it up, and the comb goes
    // from right to left.
    const auto dumps =
        Play("dump\n" + Stroke("shampoo", overScalp) + Stroke("shower", aboveHead) + Stroke("towel", overScalp) +
             Stroke("dryer", {{600, 700}, {680, 700}, {600, 700}, {660, 700}}) +
             Stroke("comb", {{760, 230}, {620, 230}, {480, 230}}) + Stroke("scissors", overScalp) +
             Stroke("curler", overScalp) + Stroke("straightener", overScalp) + Stroke("shaver", overScalp) +
             Stroke("balm", overScalp) + "tap brush\nwait 1.2\ntap Pots/red\nwait 0.5\n" +
             Stroke("PaintBrush", overScalp) + "tap ClosePaints\nwait 0.5\ntap elixir\nwait 2\ndump\n");
    // Must follow the script step by step; a tool added there needs its name at the same place
    // here.
    enum { Start, Foamed, Rinsed, Towelled, Blown, Combed, Cut, Curled, Straightened, Shaved, Grown, Painted, Changed };
    ASSERT_EQ(dumps.size(), Changed + 1);

    EXPECT_GT(CountTagged(dumps[Foamed], "Foam"), 40);
    EXPECT_EQ(CountTagged(dumps[Rinsed], "Foam"), 0);
    // Few curls hang down at the start, so the full 100 after the shower is the water's doing.
    EXPECT_LT(Pointing(dumps[Start], kDown), 50);
    EXPECT_EQ(Pointing(dumps[Rinsed], kDown), 100);
    EXPECT_LT(Pointing(dumps[Towelled], kDown), 50);
    EXPECT_GT(Pointing(dumps[Blown], kUp), 80);
    // Compared with the dump before, as some curls may point left already: if 15 percent did, more
    // than 35 must do so now.
    EXPECT_GT(Pointing(dumps[Combed], kLeft), Pointing(dumps[Blown], kLeft) + 20);
    EXPECT_LT(AllLength(dumps[Cut]), 0.7 * AllLength(dumps[Combed]));
    EXPECT_GT(Shaped(dumps[Curled], "corkscrew"), Shaped(dumps[Cut], "corkscrew") + 30);
    EXPECT_GT(Shaped(dumps[Straightened], "straight"), Shaped(dumps[Curled], "straight") + 30);
    // Hair that is fully visible here makes the shaver alone answerable for what is missing in the
    // next dump.
    EXPECT_EQ(Shown(dumps[Straightened]), 100);
    EXPECT_LT(Shown(dumps[Shaved]), 30);
    EXPECT_GT(Shown(dumps[Grown]), 90);
    EXPECT_GT(AllLength(dumps[Grown]), AllLength(dumps[Shaved]));

    // Exact comparison: full red and no green. Blue is not looked at.
    const auto isRed = [](const Curl& curl) {
        return curl.color.Items()[0].AsFloat() == 1 && curl.color.Items()[1].AsFloat() == 0;
    };
    EXPECT_GT(Share(dumps[Painted], isRed), 30);
    EXPECT_EQ(Share(dumps[Changed], isRed), 0);
    EXPECT_TRUE(FindIn(dumps[Changed], "2-Quiff"));
}

TEST_F(SalonTools, RoughPlayLeavesNoToolOutAndNoSoundLooping) {
    std::string elixirs;
    for (int i = 0; i < 10; ++i) elixirs += "tap elixir\n";
    // The dryer is still held when the game goes to the background, and the shower when the back
    // key is pressed; the finger is lifted only in the menu, after its scene has gone.
    const auto dumps =
        Play("dump\n" + Carry("dryer", overScalp) + "dump\nbackground\nwait 1\nforeground\nwait 1\n" + elixirs +
             "wait 2\n" + Carry("shower", aboveHead) + "dump\nback\nuntil MainMenu\nup\ndump\n");
    enum { Start, Drying, Washing, Left };
    EXPECT_THAT(dumps.at(Drying)["sounds"].Items(), Contains(Data("fen")));
    EXPECT_THAT(dumps.at(Washing)["sounds"].Items(), Not(Contains(Data("fen"))));
    // The whole record of the dryer's picture must match the first dump, so it is back in its
    // place and looks as it did.
    EXPECT_TRUE(ObjectIn(dumps.at(Washing), "dryer/Picture/Art") == ObjectIn(dumps.at(Start), "dryer/Picture/Art"));
    // Proves that the shower's sound was playing, without which its absence in the menu would tell
    // nothing.
    EXPECT_THAT(dumps.at(Washing)["sounds"].Items(), Contains(Data("duss")));
    EXPECT_THAT(dumps.at(Left)["sounds"].Items(), Not(Contains(Data("duss"))));
}

} // namespace
