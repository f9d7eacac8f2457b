#pragma once

namespace game {

/// The waiting room, its free-coins panel, and the coins that fly to the coin display.
void RegisterClientChoiceTypes();

} // namespace game
