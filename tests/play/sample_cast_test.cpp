/*
 * Leafs through the cast's clips, hair, clothes and accessories with long runs of taps, and takes
 * a dump at three points to see where the choices stand.
 */
#include "play/play_test.h"

namespace {

using namespace engine;

class SampleCast : public PlayTest {
protected:
    static std::string Taps(const std::string& button, int count) {
        std::string script;
        for (int i = 0; i < count; ++i) script += "tap " + button + "\nwait 0.2\n";
        return script;
    }
    static std::string ClipIn(const Data& dump) {
        return ObjectIn(dump, "Cast")["components"]["SampleCast"]["clip"].AsText();
    }
};

TEST_F(SampleCast, GoesRoundAllThatTheCastCanPlayAndWear) {
    // Previous and the later Next cancel out, which brings the clip back to Idle3. One tap on
    // Hairstyle shows curls, and three more lead to a look without them. The runs of 99 taps take
    // about 20 seconds each.
    const auto dumps = Play("--scene SampleCast", "until SampleCast\n" + Taps("Hairstyle", 1) + Taps("Previous", 1) +
                                                      "dump\n" + Taps("Next", 1) + Taps("Hairstyle", 3) + "dump\n" +
                                                      Taps("Clothes", 20) + Taps("Accessories", 20) + Taps("Next", 99) +
                                                      Taps("Page", 2) + Taps("Next", 99) + "dump\n");
    const auto isCurl = [](const Data& object) { return object["tag"].AsText() == "Hair"; };
    EXPECT_NE(ClipIn(dumps.at(0)), "Idle3");
    EXPECT_THAT(dumps.at(0)["objects"].Items(), testing::Contains(testing::Truly(isCurl)));
    EXPECT_EQ(ClipIn(dumps.at(1)), "Idle3");
    EXPECT_THAT(dumps.at(1)["objects"].Items(), testing::Not(testing::Contains(testing::Truly(isCurl))));
    EXPECT_FALSE(FindIn(dumps.at(2), "Clients"));
}

} // namespace
