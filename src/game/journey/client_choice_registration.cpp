/*
 * One call enters the waiting room's components in the engine's type registry, in three groups:
 * choosing a client, flying coins, and the panels and offers. A component added to this part of
 * the game needs its place here too.
 */
#include "game/journey/client_choice_registration.h"

#include "engine/scene/types.h"
#include "game/journey/client_choice.h"
#include "game/journey/coin_panels.h"
#include "game/journey/coins_flight.h"
#include "game/journey/free_coins.h"

namespace game {

void RegisterClientChoiceTypes() {
    engine::Types::Register<ChooseClientsController, ChooseClientButton>();
    engine::Types::Register<MoveCoin, MoveCoinToPanel, MoveCoinsToObject, CountCoin>();
    engine::Types::Register<ShowVideoToFreeCoins, FreeCoinsPanelController, PurchaseGameController,
                            ShopActiveController, CoinsPanel, BuyController>();
}

} // namespace game
