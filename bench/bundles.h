#pragma once

namespace bench {

/// Starts the game as it has been set up, downloads our largest content bundle from a server on this machine, takes
/// its sounds, and prints what that costs the frames.
void MeasureBundles();

} // namespace bench
