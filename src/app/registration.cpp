/*
 * Prepares the runtime first, then hands over the registration functions of the framework and the
 * game, each under its own assembly key.
 */
#include "app/registration.h"

#include "engine/runtime/runtime.h"
#include "framework/core/used_assemblies.h"
#include "framework/registration.h"
#include "game/registration.h"

namespace app {

void RegisterTypes() {
    engine::Runtime::Prepare();
    MOX::UsedAssemblies::Register(MOX::UsedAssemblies::kCoreLogic, &MOX::RegisterFrameworkTypes);
    MOX::UsedAssemblies::Register(MOX::UsedAssemblies::kGame, &game::RegisterGameTypes);
}

} // namespace app
