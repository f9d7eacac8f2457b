/*
 * Registers the candy game's component types, the level's and the tutorial's alike, with the
 * engine; a new component class has to be added to one of these lists to be registered along with
 * them.
 */
#include "game/candy/registration.h"

#include "engine/scene/types.h"
#include "game/candy/candy.h"
#include "game/candy/hint_and_shuffle.h"
#include "game/candy/level_controller.h"
#include "game/candy/machine_parts.h"
#include "game/candy/tutorial_controller.h"

namespace game {

void RegisterCandyTypes() {
    engine::Types::Register<C_torg_man_1, C_torg_tut, CandyScript, LineController, CandyReseter, GravityController>();
    engine::Types::Register<CandyAnimController, CandyColiderCtrl, CandyHelperScript, CandyMixScript>();
    engine::Types::Register<C_Particl, C_prugina, FPSchecker>();
}

} // namespace game
