/*
 * Keeps one coin balance in step in three places: the field, the text on screen and the settings
 * store. Earning and spending change the field first and then pass it to SaveCoinsCount, which
 * shows and stores it.
 */
#include "game/common/coins_controller.h"

#include "engine/scene/fields.h"
#include "engine/storage/settings_store.h"
#include "framework/audio/audio_controller_base.h"

namespace game {

void CoinsController::AddNewCoinsCount(int coins) {
    currentCoinsCount += coins;
    MOX::AudioControllerBase::PlayVoice("coin_sound");
    SaveCoinsCount(currentCoinsCount);
}

// Spending the whole balance is allowed: with 5 coins, a price of 5 leaves 0 and a price of 6 is
// refused.
bool CoinsController::DecrementCoins(int coins) {
    if (currentCoinsCount < coins) return false;
    currentCoinsCount -= coins;
    SaveCoinsCount(currentCoinsCount);
    return true;
}

int CoinsController::GetCoinsCount() {
    if (!SettingsStore::Has(playerPrefCoinsName)) SettingsStore::SetInt(playerPrefCoinsName, 0);
    return SettingsStore::GetInt(playerPrefCoinsName);
}

// Does not set `currentCoinsCount`; the caller has done so. `coinsText` must be assigned before
// any change.
void CoinsController::SaveCoinsCount(int coins) const {
    SetCoinsToUI(coins);
    SettingsStore::SetInt(playerPrefCoinsName, coins);
    SettingsStore::Save();
}

void CoinsController::Describe(Fields& fields) {
    fields("coinsText", coinsText)("currentCoinsCount", currentCoinsCount);
}

void CoinsController::WhenCreated() {
    if (!Instaince) Instaince = this;
    // Already now, or a change before the start would overwrite the stored balance.
    currentCoinsCount = GetCoinsCount();
}

void CoinsController::WhenStarted() {
    currentCoinsCount = GetCoinsCount();
    SetCoinsToUI(currentCoinsCount);
    Self()->SetAsLastSibling();
}

} // namespace game
