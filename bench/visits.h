#pragma once

namespace bench {

/// Plays visit after visit, from the menu and back, and prints what the process holds resident after some of them.
void MeasureVisits();

} // namespace bench
