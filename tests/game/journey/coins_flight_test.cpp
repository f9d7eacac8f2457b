/*
 * Checks how coins fly, what they pay and which counter shows them. Load builds a small scene for
 * each test, with a camera and a coin display, and the test's own objects are appended to it as
 * YAML that names its partners by path. Time then moves frame by frame, and the stored CoinsCount
 * is compared with the coins that have arrived.
 */
#include <gmock/gmock.h>

#include "engine/scene/stage.h"
#include "engine/storage/settings_store.h"
#include "game/common/coins_controller.h"
#include "game/common/quendel_helpers.h"
#include "game/journey/coins_flight.h"
#include "support/game_test.h"

namespace {

using namespace game;

/// A coin display, and whatever flies to it.
class CoinsFlight : public EngineTest {
protected:
    CoinsFlight() {
        app::SetUpGame({.dataFolder = Scratch(), .scene = "MainMenu"}, device::Occasion::Rehearsal);
        app::StartGame();
        do Frames();
        while (app::IsSwitchingScenes());
    }

    // The text is appended at the top level of the scene, so it must begin with an unindented
    // object name.
    static void Load(const std::string& yaml) {
        LoadScene("Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {}}\n"
                  "Display: {position: [6, 4], CoinsController: {coinsText: Display/Balance}, children: "
                  "{Balance: {Text: {}}}}\n" +
                  yaml);
    }
    static int Stored() { return SettingsStore::GetInt("CoinsCount"); }
};

TEST_F(CoinsFlight, AWonLevelPaysThreeCoinsOneByOneAndThenReturnsToTheWaitingRoom) {
    Load("Prize: {MoveCoin: {coin1: C1, coin2: C2, coin3: C3, turget: Display, panel: Panel, colba: Flask}}\n"
         "C1: {}\nC2: {position: [1, 0]}\nC3: {position: [2, 0]}\nPanel: {active: false}\nFlask: {}\n");
    Get<MoveCoin>("Prize")->MoveCoinBar();
    EXPECT_TRUE(Get("Panel")->IsActive());
    EXPECT_FALSE(Get("Flask")->IsActive());
    RunFor(1.5);
    EXPECT_NEAR(Get("C3")->LocalScale().x, 3, 0.01) << "all three have grown";
    std::vector<int> paid;
    // The balance is noted only when it changes. The sequence 0, 1, 2, 3 therefore shows that
    // nothing was paid before the recording, that no frame paid two coins and that all three were
    // in before the switch. The limit of 60 frames ends the loop if no switch comes.
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        if (paid.empty() || paid.back() != Stored()) paid.push_back(Stored());
        if (SceneLoader::IsLoadingLevel()) break;
    }
    EXPECT_EQ(paid, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(SceneLoader::IsLoadingLevel());
    EXPECT_EQ(SceneLoader::GetTargetSceneName(), "ChooseAClient");
    EXPECT_NEAR_POINT(Get("C1")->Position(), Vec2(6, 4), 0.001);
    // The coin had grown to 3 and must be back at 1 on landing.
    EXPECT_EQ(Get("C1")->LocalScale().x, 1);
}

TEST_F(CoinsFlight, ARewardCoinWaitsItsTimeFliesToTheDisplayAndPaysOnce) {
    Load("Now: {MoveCoinToPanel: {coinsPanel: Display}}\n"
         "Later: {position: [-2, 0], MoveCoinToPanel: {coinsPanel: Display, timeToMove: 1}}\n");
    // One coin has no delay and is gone by 0.55 s, while the other has not moved yet. It sets off
    // at 1 s and is gone by 1.55 s. The last 2 s would reveal a second payment.
    RunFor(0.55);
    EXPECT_FALSE(Get("Now")->IsActive());
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(Get("Later")->Position(), Vec3(-2, 0, 0));
    RunFor(1);
    EXPECT_FALSE(Get("Later")->IsActive());
    RunFor(2);
    EXPECT_EQ(Stored(), 2);
}

TEST_F(CoinsFlight, TheRewardFlightHidesItsObjectAtOnceAndOnArrivalAndPaysNothing) {
    Load("Flight:\n  MoveCoinsToObject: {coins: [Flight/A, Flight/B, Flight/C], blockerImg: Flight/Blocker, particle: "
         "Flight/Burst}\n  children:\n    A: {UiRect: {}, active: false}\n    B: {UiRect: {}, active: false}\n"
         "    C: {UiRect: {}, active: false, position: [50, 0]}\n    Blocker: {Image: {}, active: false}\n"
         "    Burst: {ParticleSystem: {}, active: false}\n"
         "Target: {position: [3, 3]}\nOffer: {}\n");
    const auto flight = MoveCoinsToObject::Instaince;
    ASSERT_TRUE(flight);
    flight->MoveCoins(Get("Target"), Get("Offer"), true);
    EXPECT_FALSE(Get("Offer")->IsActive());
    // The coin keeps its x and begins 400 below its own place.
    EXPECT_EQ(Get("Flight/C")->LocalPosition(), Vec3(50, -400, 0));
    EXPECT_TRUE(Get("Flight/Blocker")->IsActive() && Get("Flight/A")->IsActive());
    // The offer was hidden at the start and is shown again by hand, so that hiding it on arrival
    // can be seen separately.
    Get("Offer")->SetActive(true);
    RunFor(1.45);
    EXPECT_FALSE(Get("Offer")->IsActive());
    EXPECT_FALSE(Get("Flight/Blocker")->IsActive() || Get("Flight/A")->IsActive());
    EXPECT_TRUE(Get("Flight/Burst")->IsActive());
    EXPECT_NEAR_POINT(Get("Flight/Burst")->Position(), Vec2(3, 3), 0.001);
    EXPECT_EQ(Stored(), 0);
}

TEST_F(CoinsFlight, TheOlderCounterShowsItsOwnStoredCountAndCountsOnlyInMemory) {
    // This counter reads its own key, which must be set before the scene loads. Counting then
    // raises only the number in memory to 8; label and store stay at 7.
    SettingsStore::SetInt("CurrentCoins", 7);
    Load("Counter: {CountCoin: {coinsText: Counter/Label}, children: {Label: {Text: {}}}}\n");
    const auto counter = Get<CountCoin>("Counter");
    EXPECT_EQ(Get<Text>("Counter/Label")->text, "7");
    counter->CountCoins();
    EXPECT_EQ(counter->coinsInt, 8);
    EXPECT_EQ(Get<Text>("Counter/Label")->text, "7");
    EXPECT_EQ(SettingsStore::GetInt("CurrentCoins"), 7);
}

} // namespace
