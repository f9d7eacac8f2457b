#pragma once

#include <string_view>

namespace bench {

/// Plays the game that is running through the player's commands, one a line. Throws at the first that fails.
void Play(std::string_view script);

/// What the process holds resident now, in megabytes.
double ResidentMegabytes();

} // namespace bench
