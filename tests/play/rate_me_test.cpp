#include "play/play_test.h"

namespace {

using namespace engine;

class RateMePlay : public PlayTest {
protected:
    /// From the waiting room, a client is styled, pays at the cash desk and walks out into a street, which the
    /// script skips once it has begun.
    static constexpr char kOneVisit[] =
        "until ChooseAClient\nwait 0.5\ntap 798 290\nuntil InSalonInstrumentSkins\n"
        "tap CapeSlot\nwait 1\ntap RightPanel/Cell0\nwait 1.2\ntap Next\nuntil InSalon\n"
        "wait 1.1\ndrag HangingCape to 640 500\nwait 1.1\ntap Next\n"
        "until DesignerScene\nwait 1\ntap CashDesk\nuntil ChooseAClient\nwait 12\n"
        "dump\ntap Canvas/Controls/Skip\n";

    static std::string ThreeVisits() { return std::string(kOneVisit) + kOneVisit + kOneVisit; }

    static bool IsStreet(const Data& dump) {
        const std::string scene = dump["scene"].AsText();
        return scene == "OutInStreet" || scene == "OutInStreet2";
    }
};

// The dialogue comes after the third street of a run, and not before; once it is closed the journey goes on to the
// waiting room, where the skipped street was going.
TEST_F(RateMePlay, TheThirdStreetOfARunLeadsThroughTheRatingToTheWaitingRoom) {
    const auto dumps = Play("--scene ChooseAClient --seed 4",
                            ThreeVisits() + "until RateMeScene\nwait 1.5\ndump\ntap Canvas/Dialogue/Card/Stars/Star1\n"
                                            "wait 0.5\ntap Canvas/Dialogue/Card/Rate\nuntil ChooseAClient\ndump\n");
    // Had it come earlier, the next visit could not have begun in the waiting room.
    ASSERT_EQ(dumps.size(), 5u);
    for (int visit = 0; visit < 3; ++visit) EXPECT_TRUE(IsStreet(dumps[visit])) << visit;
    const Data& dialogue = dumps[3];
    EXPECT_EQ(dialogue["scene"].AsText(), "RateMeScene");
    EXPECT_THAT(SoundsIn(dialogue), testing::Contains("rateme_English"));
    const Data& after = dumps[4];
    EXPECT_EQ(after["scene"].AsText(), "ChooseAClient");
    EXPECT_EQ(after["store"]["RateMeModule:negative"].AsInt(), 1);
    EXPECT_FALSE(after["store"].Find("RateMeModule:closed"));
}

TEST_F(RateMePlay, OnADesktopTheStreetsGoStraightOn) {
    const auto dumps =
        Play("--platform linux --scene ChooseAClient --seed 4", ThreeVisits() + "until ChooseAClient\nwait 2\ndump\n");
    ASSERT_EQ(dumps.size(), 4u);
    for (int visit = 0; visit < 3; ++visit) EXPECT_TRUE(IsStreet(dumps[visit])) << visit;
    EXPECT_EQ(dumps[3]["scene"].AsText(), "ChooseAClient");
    EXPECT_FALSE(dumps[3]["store"].Find("RateMeModule:closed"));
}

} // namespace
