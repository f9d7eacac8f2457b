#include "game/registration.h"

#include "engine/scene/types.h"

namespace game {

void RegisterGameTypes() {}

} // namespace game
