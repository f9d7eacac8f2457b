/*
 * Puts a tag in front of each message and passes the line to the engine's log. Plain info lines
 * first go through `IsEnabled`, which reads the tag's mode in the shared `debugMode` array and,
 * when nothing overrides it, asks `IsOnByDefault`. Warnings, errors and exceptions skip that check
 * and go straight to `Tagged`.
 */
#include "framework/core/debug.h"

#include "device/device.h"
#include "engine/scene/stage.h"
#include "framework/core/analytics_manager.h"
#include "framework/core/editor_bridge.h"
#include "framework/core/settings.h"
#include "framework/ui/canvas_constructor.h"

namespace MOX {
namespace {

bool IsOnByDefault(MOXDebug tag) {
    switch (tag) {
    case MOXDebug::Audio: return MOXSettings::settings().audio_controller_debug;
    case MOXDebug::SceneLoader: return MOXSettings::settings().scene_loader_debug;
    case MOXDebug::Analytics: return EditorBridge::GetBoolEditorPrefs(AnalyticsManager::debug_mode_editor_prefs, false);
    default: return device::Device::IsDebugBuild();
    }
}

std::string_view EditorColor(MOXDebug tag) {
    switch (tag) {
    case MOXDebug::ADS: return "0CB307";
    case MOXDebug::Audio: return "8604CC";
    case MOXDebug::Analytics: return "CF5304";
    case MOXDebug::AssetBundles: return "BD026C";
    case MOXDebug::SceneLoader: return "00D1D0";
    case MOXDebug::Localization: return "D13B08";
    default: return "02BD8E";
    }
}

} // namespace

void MOXDebugExtensions::Log(MOXDebug tag, std::string_view message) {
    if (IsEnabled(tag)) engine::Log::Info(Tagged(tag, message));
}

void MOXDebugExtensions::Warning(MOXDebug tag, std::string_view message) { engine::Log::Warning(Tagged(tag, message)); }

void MOXDebugExtensions::Error(MOXDebug tag, std::string_view message) { engine::Log::Error(Tagged(tag, message)); }

void MOXDebugExtensions::Exception(MOXDebug tag, std::string_view message, const std::exception& e) {
    Utils::LogException(e, Tagged(tag, message));
}

bool MOXDebugExtensions::IsEnabled(MOXDebug tag) {
    // `at` throws `std::out_of_range` for a tag value past the end of the array. The array starts
    // zeroed and zero is `kByDefaultRule`, so a tag follows its default until something overrides
    // it.
    const std::uint8_t mode = debugMode.at(std::size_t(tag));
    return mode == kByDefaultRule ? IsOnByDefault(tag) : mode == kForcedOn;
}

void MOXDebugExtensions::AddDebugToggleToHiddenMenu(const Ref<UiRect>& parent) {
    // The starting state is read from the `Game` slot alone, but a change fills every slot, so it
    // also replaces what `SetEnabled` stored for single tags.
    CanvasConstructor::AddToggle(
        parent, "Debug MOX", debugMode.at(std::size_t(MOXDebug::Game)) == kForcedOn,
        [](CanvasConstructor::ChangeToggle&, bool on) { debugMode.fill(on ? kForcedOn : kByDefaultRule); });
}

std::string MOXDebugExtensions::Tagged(MOXDebug tag, std::string_view message) {
    const std::string service = fmt::format("MOX {}", EnumName(tag));
    // Colour markup is added only in the editor; elsewhere an `Audio` line reads "MOX Audio ►
    // message". In the editor `Game` lines carry the active stage's name as their label, so a
    // stage has to be active.
    if (!EditorBridge::isEditor()) return fmt::format("{} ► {}", service, message);
    const std::string& label = tag == MOXDebug::Game ? Stage::Active()->Name() : service;
    return fmt::format("<color=#{}><b>{} ► </b></color>{}", EditorColor(tag), label, message);
}

} // namespace MOX
