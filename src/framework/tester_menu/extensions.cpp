/*
 * Enters three framework functions in the list from which the testers' menu builds its controls,
 * each with its kind, owner and name.
 */
#include "framework/tester_menu/extensions.h"

#include "framework/audio/audio_controller_base.h"
#include "framework/core/debug.h"
#include "framework/core/hidden_menu_extension.h"
#include "framework/core/settings.h"

namespace MOX::Utility {

namespace {

// The menu puts higher priorities first, so this one comes ahead of Utility entries with a lower
// number.
constexpr int kFirstInRow = 100;
// Utility and GUILine functions have the same shape: the variant tells them by place.
constexpr auto kUtility = std::in_place_index<std::size_t(HiddenMenuExtension::Utility)>;

} // namespace

void MarkFrameworkExtensions() {
    using Kind = HiddenMenuExtension;
    // The kind and the variant index must agree, as the menu uses the kind to take the function
    // out of the variant.
    HiddenMenuExtensions::Mark({Kind::Utility, kFirstInRow}, "MOX.MOXDebugExtensions", "AddDebugToggleToHiddenMenu",
                               HiddenMenuFunction(kUtility, &MOXDebugExtensions::AddDebugToggleToHiddenMenu));
    HiddenMenuExtensions::Mark({Kind::Utility}, "MOX.MOXSettings", "AddUnlockProgressToHiddenMenu",
                               HiddenMenuFunction(kUtility, &MOXSettings::AddUnlockProgressToHiddenMenu));
    HiddenMenuExtensions::Mark({Kind::Utility}, "MOX.Audio.AudioControllerBase", "AddMuteMusicToHiddenMenu",
                               HiddenMenuFunction(kUtility, &AudioControllerBase::AddMuteMusicToHiddenMenu));
}

} // namespace MOX::Utility
