/*
 * The first controller to take the slot sets its starting client position and mode and stays
 * across scene loads, while a later one destroys itself.
 */
#include "game/common/main_game_controller.h"

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace game {
namespace {

constexpr Vec3 kFirstClientPos{0.2f, -5.1f, 0};

} // namespace

void MainGameController::Describe(Fields& fields) {
    fields("currentClient", currentClient)("lastIndexOutScene", lastIndexOutScene)("firstPlay", firstPlay);
    fields("firstPlayAuntCat", firstPlayAuntCat)("mode", mode)("tutorialPlayed", tutorialPlayed);
}

void MainGameController::WhenCreated() {
    // Leaves at once, so a rejected copy is never kept across loads.
    if (!TakeSlot()) return DestroyImmediate(this);
    clientPos = kFirstClientPos;
    mode = Mode::MODE_NONE;
    Stage::KeepAcrossLoads(Self());
}

} // namespace game
