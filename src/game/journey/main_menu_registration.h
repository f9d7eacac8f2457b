#pragma once

namespace game {

/// The main menu, and the controls that lead out of the journey's scenes.
void RegisterMainMenuTypes();

} // namespace game
