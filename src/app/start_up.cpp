#include "app/start_up.h"

#include "engine/runtime/runtime.h"
#include "framework/core/pause_manager.h"
#include "framework/localization/localization_resources.h"

namespace app {

using namespace MOX;

void AddStartUpHooks() {
    // Within a phase, hooks run in the order of these lines.
    Runtime::AddStartUpHook(StartPhase::AfterFirstScene, &PauseManager::StaticAwake);
    Runtime::AddStartUpHook(StartPhase::AfterFirstScene, &Localization::InitLocalization::Init);
}

} // namespace app
