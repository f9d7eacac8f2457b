/*
 * Tests the coin counter: its text, its saved balance and which counter is the shared one. A
 * counter takes up its role when frames run after its creation, so the tests place Frames with
 * care.
 */
#include "engine/storage/json.h"
#include "game/common/coins_controller.h"
#include "support/audio_test.h"

namespace {

using namespace game;

class Coins : public AudioTest {
protected:
    static Ref<CoinsController> MakeDisplay(const Ref<SceneObject>& parent = nullptr) {
        return Instantiate(Resources::Load<SceneObject>("UI/CoinDisplay"), parent)->GetComponent<CoinsController>();
    }

    void ExpectBalance(int coins) const {
        EXPECT_EQ(Get<Text>("Balance")->text, std::to_string(coins));
        // Reads the file itself, so a change held only in memory would fail.
        EXPECT_EQ(ParseJson(ReadFile(Scratch() + "/settings.json"))["CoinsCount"].AsInt(), coins);
    }
};

TEST_F(Coins, EveryChangeIsShownAndSavedAndNothingIsSpentOnCredit) {
    const auto coins = MakeDisplay();
    Frames();
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(SettingsStore::GetInt("CoinsCount", -1), 0);
    coins->AddNewCoinsCount(3);
    coins->AddNewCoinsCount(1);
    ExpectBalance(4);
    Frames(2);
    EXPECT_THAT(SoundOutput::PlayingClips(), testing::ElementsAre("coin_sound"));

    EXPECT_FALSE(coins->DecrementCoins(5));
    ExpectBalance(4);
    EXPECT_TRUE(coins->DecrementCoins(4));
    ExpectBalance(0);
    EXPECT_TRUE(coins->DecrementCoins(0));
}

TEST_F(Coins, AChangeBeforeTheStartKeepsTheStoredBalance) {
    SettingsStore::SetInt("CoinsCount", 25);
    // No frame has run yet, so the start must neither overwrite the 26 nor add the coin twice.
    MakeDisplay()->AddNewCoinsCount(1);
    Frames();
    ExpectBalance(26);
}

TEST_F(Coins, TheFirstCounterOfEachSceneTakesTheSlotAndComesToTheFront) {
    SettingsStore::SetInt("CoinsCount", 7);
    // The second round shows that a new scene's counter replaces the one of the scene before.
    for (int scene = 0; scene < 2; ++scene) {
        LoadScene("Bar: {}");
        const auto first = MakeDisplay(Get("Bar"));
        SceneObject::Create("Button", Get("Bar"));
        MakeDisplay();
        Frames();
        EXPECT_EQ(CoinsController::Instaince, first);
        // The button was added later, so the counter moved from index 0 to 1, the front.
        EXPECT_EQ(first->Self()->SiblingIndex(), 1);
        EXPECT_EQ(Get<Text>("Bar/CoinDisplay/Balance")->text, "7");
    }
}

} // namespace
