#include <string>
#include <vector>

#include <fmt/core.h>

#include "play/play_test.h"

namespace {

using namespace engine;

struct Box {
    float left, top, right, bottom;

    bool Meets(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

class HintsPlay : public PlayTest {
protected:
    static Box Around(const Data& object, float halfWidth, float halfHeight) {
        const float x = object["at"].Items()[0].AsFloat(), y = object["at"].Items()[1].AsFloat();
        return {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
    }

    /// The palm and fingers of the glove, which hang below and to the right of the fingertip that the hint puts on its
    /// point; `scale` is the glove's, 0.4 being the size of the salon's on a 1280x720 screen.
    static const Data* Glove(const Data& dump, Box& palm, float scale) {
        const Data* finger = FindIn(dump, "FingerPrefab");
        if (!finger) return nullptr;
        const float x = (*finger)["at"].Items()[0].AsFloat(), y = (*finger)["at"].Items()[1].AsFloat();
        const float size = scale / 0.4f;
        palm = {x + 20 * size, y + 30 * size, x + 160 * size, y + 170 * size};
        return finger;
    }

    /// Dumps every quarter of a second for that long.
    static std::string Watch(float seconds) {
        std::string script;
        for (float t = 0; t < seconds; t += 0.25f) script += "wait 0.25\ndump\n";
        return script;
    }
};

// A very first visit: the cape's finger and then the scissors' one, each dump a moment of them.
TEST_F(HintsPlay, TheSalonsFingersKeepOffTheClientsFace) {
    const auto dumps = Play("--scene InSalon", "until InSalon\nwait 2\n" + Watch(3) +
                                                   "drag HangingCape to 640 500\nwait 1.5\n" + Watch(3.2f));
    int seen = 0, scissors = 0;
    for (const Data& dump : dumps) {
        Box palm{};
        const Data* finger = Glove(dump, palm, 0.4f);
        if (!finger) continue;
        ++seen;
        if (FindIn(dump, "WornCape")) ++scissors;
        // Eyes, nose and mouth, around the middle of the head.
        const Box face = Around(ObjectIn(dump, "Skull/Golova"), 120, 90);
        EXPECT_FALSE(palm.Meets(face)) << fmt::format("the finger at {} {}", palm.left, palm.top);
    }
    EXPECT_GE(seen, 20);
    EXPECT_GE(scissors, 8);
}

// With a chest of things to wear over the stand, or over the scissors, the finger waits for it to close.
TEST_F(HintsPlay, TheCapesFingerWaitsWhileAChestCoversWhatItShows) {
    const auto dumps =
        Play("--scene InSalon", "until InSalon\nwait 1.5\ntap HeadButton\nwait 1.5\ndump\n"
                                "tap Panels/Head/Chest/Close\nwait 0.6\ndump\n"
                                "tap GlassesButton\nwait 0.6\ndump\n"
                                "tap Panels/Glasses/Chest/Close\nwait 0.6\n"
                                "drag HangingCape to 640 500\nwait 0.5\ntap NeckButton\nwait 1.5\ndump\n"
                                "tap Panels/Neck/Chest/Close\nwait 0.3\ndump\n"
                                // once the hint is over, a chest that closes brings none back
                                "wait 4\ntap HeadButton\nwait 1\ntap Panels/Head/Chest/Close\nwait 1\ndump\n");
    ASSERT_EQ(dumps.size(), 6u);
    EXPECT_TRUE(FindIn(dumps[0], "Panels/Head/Chest/Close"));
    for (const int hidden : {0, 2, 3, 5}) EXPECT_FALSE(FindIn(dumps[hidden], "FingerPrefab")) << hidden;
    EXPECT_TRUE(FindIn(dumps[1], "FingerPrefab"));
    ASSERT_TRUE(FindIn(dumps[4], "FingerPrefab"));
    EXPECT_TRUE(FindIn(dumps[4], "WornCape"));
}

// The tools' looks on a first run: the finger that shows a look hides none of the others.
TEST_F(HintsPlay, TheLooksFingerLeavesEveryLookInSight) {
    const auto dumps = Play("", std::string(kMenuToLooks) + "wait 1.2\ntap CapeSlot\nwait 2.5\ndump\n");
    const Data& dump = dumps.at(0);
    Box palm{};
    const Data* finger = Glove(dump, palm, 0.2f);
    ASSERT_TRUE(finger);
    EXPECT_TRUE(Around(*finger, 1, 1).Meets(Around(ObjectIn(dump, "RightPanel/Cell0"), 35, 35)));
    for (const std::string cell : {"Cell1", "Cell2"})
        EXPECT_FALSE(palm.Meets(Around(ObjectIn(dump, "RightPanel/" + cell), 30, 30))) << cell;
}

} // namespace
