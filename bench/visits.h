#pragma once

namespace bench {

/// Plays visit after visit, from the menu and back, and prints what the process holds resident, and what its heap
/// holds in use, after some of them, and how much either grew from the first of those to the last.
void MeasureVisits();

} // namespace bench
