#pragma once

namespace game {

/// Makes the game's components and assets known to content.
void RegisterGameTypes();

} // namespace game
