#pragma once

namespace app {

/// Tells the runtime what to run before the first scene loads, and after.
void AddStartUpHooks();

} // namespace app
