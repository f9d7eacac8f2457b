/*
 * Plays the guided candy scene under simulated time and checks what the player may do at each
 * stage. The fixture opens the scene and lets the switch finish, after which the tests reach its
 * controller through the shared Instance. Waves are cleared by LinkAll, whose count of pairs tells
 * how large a wave was. The waits matter as much as the calls, because taps and buttons open only
 * once the scene's own delays have passed.
 */
#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/candy/tutorial_controller.h"
#include "support/game_test.h"

namespace {

using namespace game;

/// The guided candy scene, as `--scene Tutorial` opens it.
class CandyTutorial : public EngineTest {
protected:
    CandyTutorial() {
        app::SetUpGame({.dataFolder = Scratch(), .scene = "Tutorial", .seed = 2}, device::Occasion::Rehearsal);
        app::StartGame();
        // At least one frame runs before the flag is read, and nothing touches Instance until the
        // switch is over.
        do Frames();
        while (app::IsSwitchingScenes());
    }

    static C_torg_tut& Tutorial() { return *C_torg_tut::Instance; }
    static int Count() { return int(Tutorial().Candies().size()); }

    /// Links every candy with one of its kind, however far apart, as a finger could once they have rolled together.
    static int LinkAll() {
        Tutorial().godMode = true;
        int pairs = 0;
        for (bool found = true; found;) {
            found = false;
            // Taken afresh on each round, because a successful link removes candies and makes the
            // old indices stale.
            const auto candies = Tutorial().Candies();
            for (std::size_t i = 0; i < candies.size() && !found; ++i)
                for (std::size_t j = i + 1; j < candies.size() && !found; ++j)
                    if (candies[i]->tag == candies[j]->tag) {
                        Tutorial().LineCreation2(candies[i]);
                        Tutorial().LineCreation2(candies[j]);
                        RunFor(0.6);
                        // Only a drop in the count is a link. If nothing went, the loops try the
                        // next pair. With two candies of each of two kinds, the rounds take 4 to 2
                        // and 2 to 0, a third finds nothing, and the result is 2.
                        found = Count() < int(candies.size());
                        pairs += found;
                    }
        }
        Tutorial().godMode = false;
        return pairs;
    }
    static bool Playable(std::string_view button) { return Get<Button>(button)->interactable; }
};

TEST_F(CandyTutorial, SixWavesTeachTiltingLinkingShufflingAndTheHintAndEndWithThePrize) {
    RunFor(2.2);
    EXPECT_EQ(Count(), 2);
    EXPECT_TRUE(Get("Phone")->IsActive());
    EXPECT_FALSE(Tutorial().allowanceForTap);
    Input::Feed(TiltInput{{1, 0, 0}});
    RunFor(2.5);
    // The tilt must go both ways, with time after each, before the phone is expected to give way
    // to the hand and taps to open.
    Input::Feed(TiltInput{{-1, 0, 0}});
    RunFor(2.5);
    EXPECT_FALSE(Get("Phone")->IsActive());
    EXPECT_TRUE(Get("Hand")->IsActive());
    EXPECT_TRUE(Tutorial().allowanceForTap);
    // Levelled again so that the waves below are not played under a tilt.
    Input::Feed(TiltInput{Input::kUpright});

    std::vector<int> waves;
    for (int wave = 1; wave <= C_torg_tut::kLastWave; ++wave) {
        RunFor(3);
        if (wave == 3) {
            EXPECT_FALSE(Tutorial().allowanceForTap) << "links wait for the shuffle";
            EXPECT_TRUE(Playable("mix"));
            EXPECT_FALSE(Playable("Help"));
            Tutorial().SortCandys();
            RunFor(3.5);
            EXPECT_FALSE(Get("Hand")->IsActive());
        }
        if (wave == 5) {
            EXPECT_FALSE(Tutorial().allowanceForTap) << "links wait for the hint";
            EXPECT_TRUE(Playable("Help"));
            Tutorial().CandyConnectCheker();
            // The hint locks the shuffle while it runs, and six seconds are enough for it to come
            // back.
            EXPECT_FALSE(Playable("mix"));
            RunFor(6);
            EXPECT_TRUE(Tutorial().helpPressed);
            EXPECT_TRUE(Playable("mix")) << "the shuffle comes back with the hint";
        }
        waves.push_back(LinkAll());
        RunFor(0.5);
    }
    // One entry for each wave, so this also holds kLastWave to six.
    EXPECT_THAT(waves, testing::ElementsAre(1, 1, 2, 2, 3, 3));
    RunFor(2);
    EXPECT_FLOAT_EQ(Get<Image>("Canvas/Progress")->FillAmount(), 1);
    EXPECT_TRUE(Get("Canvas/Reward")->IsActive());
    EXPECT_EQ(Stage::Active()->Name(), "Tutorial");
    EXPECT_FALSE(app::IsSwitchingScenes());
}

// A kind left odd, as after a candy was lost, gets its partner at the next removal, so that the wave can be cleared.
TEST_F(CandyTutorial, AnOddKindIsMadeEvenAndTheBackKeyStaysWhereThereIsNoWayBack) {
    RunFor(2.2);
    const auto first = Tutorial().Candies();
    ASSERT_EQ(first.size(), 2u);
    // A third candy makes the number odd. Linking the first two leaves one, so a count of 2 below
    // means that a partner was added: 3 - 2 + 1.
    Instantiate(Tutorial().candysSpawner1[first[0]->tag == "kot" ? 0 : 1], Vec3(0), RotationZ(0), Tutorial().allCandys);
    // Opened by hand, since this test skips the tilting that would allow taps.
    Tutorial().allowanceForTap = true;
    Tutorial().godMode = true;
    Tutorial().LineCreation2(first[0]);
    Tutorial().LineCreation2(first[1]);
    RunFor(0.6);
    EXPECT_EQ(Count(), 2);
    const auto left = Tutorial().Candies();
    EXPECT_EQ(left[0]->tag, left[1]->tag);

    PressKey(Key::Escape);
    RunFor(0.5);
    PressKey(Key::Escape);
    EXPECT_EQ(Stage::Active()->Name(), "Tutorial");
    EXPECT_TRUE(Logged("sliderScene"));
}

} // namespace
