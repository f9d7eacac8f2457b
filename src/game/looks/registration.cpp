/*
 * Makes the tool, cell, panel and scene components known to the engine's type registry, in two
 * calls.
 */
#include "game/looks/registration.h"

#include "engine/scene/types.h"
#include "game/looks/looks_scene.h"

namespace game {

void RegisterLooksTypes() {
    engine::Types::Register<InstrumentSkinController, ChooseInstrumentSkin, SkinParentController>();
    engine::Types::Register<InSalonInstrumentSkinsController, ScrollInstrumentBar, ChangeLevelButton>();
}

} // namespace game
