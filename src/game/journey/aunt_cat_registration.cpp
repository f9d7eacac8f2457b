/*
 * Puts the three components of the aunt cat's visit into the engine's type registry.
 */
#include "game/journey/aunt_cat_registration.h"

#include "engine/scene/types.h"
#include "game/journey/aunt_cat.h"

namespace game {

void RegisterAuntCatTypes() { engine::Types::Register<AuntCatSceneController, CatAuntScene, LumpoAuntCatController>(); }

} // namespace game
