/*
 * Hands the eight component types of the main menu and its exit controls to the engine's type
 * registry in one call.
 */
#include "game/journey/main_menu_registration.h"

#include "engine/scene/types.h"
#include "game/journey/main_menu.h"

namespace game {

void RegisterMainMenuTypes() {
    engine::Types::Register<MainMenuController, LumpoMenuController, BackToScene, GoTosceneBtnExt, GoToMenuFixer,
                            DestroyClinetButton, QuitAppController, SettingsPanelExt>();
}

} // namespace game
