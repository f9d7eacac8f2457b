#pragma once

namespace game {

/// The waiting room, and the coins that fly to the coin display.
void RegisterClientChoiceTypes();

} // namespace game
