/*
 * Resets the shared visit state when the button is created, and on a click draws a random client
 * before loading the target scene. Without a MainGameController the reset and the draw are
 * skipped, but the scene still changes.
 */
#include "game/salon/walk_in_button.h"

#include "engine/core/random.h"
#include "game/characters/person_components.h"
#include "game/common/main_game_controller.h"

namespace game {

void WalkInButton::WhenCreated() {
    ButtonClickHandler::WhenCreated();
    const Ref<MainGameController> state = MainGameController::Instance();
    if (!state) return;
    if (state->finishedClient) Destroy(state->finishedClient->Self());
    state->finishedClient = nullptr;
    state->firstPlay = true;
}

void WalkInButton::OnButtonClick() {
    if (const Ref<MainGameController> state = MainGameController::Instance())
        state->currentClient = Personage(Random::Range(0, kPersonageCount));
    QuendelHelpers::ChangeLevel(target);
}

void WalkInButton::Describe(Fields& fields) {
    ButtonClickHandler::Describe(fields);
    fields("target", target);
}

} // namespace game
