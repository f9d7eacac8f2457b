#include "game/registration.h"

#include "engine/scene/types.h"
#include "game/common/scene_switches.h"

namespace game {

void RegisterGameTypes() {
    engine::Types::Register<MOX::SceneManagement::GoToSceneButton, MOX::SceneManagement::SwitchBackToScene>();
}

} // namespace game
