#pragma once

namespace bench {

/// Starts the game as it has been set up, on a sound card that plays to nobody, and prints what sounds cost.
void MeasureSound();

} // namespace bench
