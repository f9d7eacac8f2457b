#include "app/registration.h"

#include "engine/runtime/runtime.h"
#include "framework/registration.h"
#include "game/registration.h"

namespace app {

void RegisterTypes() {
    engine::Runtime::Prepare();
    MOX::RegisterFrameworkTypes();
    game::RegisterGameTypes();
}

} // namespace app
