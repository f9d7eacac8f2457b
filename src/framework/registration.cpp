#include "framework/registration.h"

#include "engine/scene/types.h"
#include "framework/core/linker.h"
#include "framework/core/small_components.h"

namespace MOX {

void RegisterFrameworkTypes() {
    Types::Register<Linker::ProjectSettingsContainer, Linker::EditorMOXSettingsData>();
    Types::Register<ObsoletedPrefabComponent, DestroyWithDelay, NoInternetPlug>();
}

} // namespace MOX
