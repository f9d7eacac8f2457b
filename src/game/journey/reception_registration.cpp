/*
 * Adds the reception's scene controller to the engine's type registry.
 */
#include "game/journey/reception_registration.h"

#include "engine/scene/types.h"
#include "game/journey/reception.h"

namespace game {

void RegisterReceptionTypes() { engine::Types::Register<OutSalonSceneController>(); }

} // namespace game
