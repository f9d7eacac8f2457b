#pragma once

namespace app {

/// Tells the runtime what to run before the first scene loads, and after.
void AddStartUpHooks();
/// Tells the scene loader which offers the game has.
void MarkSceneOffers();

} // namespace app
