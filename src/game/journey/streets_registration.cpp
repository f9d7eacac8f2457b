/*
 * Makes both street scene controllers known to the engine's type registry.
 */
#include "game/journey/streets_registration.h"

#include "engine/scene/types.h"
#include "game/journey/streets.h"

namespace game {

void RegisterStreetTypes() { engine::Types::Register<OutInStreetSceneController, OutInStreetSceneController2>(); }

} // namespace game
