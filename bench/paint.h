#pragma once

namespace bench {

/// Starts the game, paints on a large picture with both kinds of brush, and prints what a stroke costs.
void MeasurePainting();

} // namespace bench
