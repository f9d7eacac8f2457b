#pragma once

#include "engine/ui/text.h"

namespace game {

using namespace engine;

/// A coin counter. It owns the balance, shows it, and stores it after every change.
class CoinsController : public Component {
public:
    static constexpr std::string_view playerPrefCoinsName = "CoinsCount";
    /// The first live one, through which all earning and spending goes.
    static inline Ref<CoinsController> Instaince;

    int currentCoinsCount = 0;

    void AddNewCoinsCount(int coins);
    /// False, and nothing changes, when the balance does not cover them.
    bool DecrementCoins(int coins);
    /// The stored balance.
    static int GetCoinsCount();
    void SetCoinsToUI(int coins) const { coinsText->text = std::to_string(coins); }
    void SaveCoinsCount(int coins) const;

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenStarted() override;

private:
    Ref<Text> coinsText;
};

} // namespace game
