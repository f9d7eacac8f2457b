/*
 * Keeps the vibration switch and passes requests on to an Android class. The switch is read from
 * the settings on first use and then held in a lasting `State`, together with the class and the
 * change event. All requests go through `Request`, which checks the platform and the switch first.
 */
#include "framework/audio/vibration.h"

#include "device/android_bridge.h"
#include "device/device.h"
#include "engine/core/lasting.h"
#include "engine/storage/settings_store.h"
#include "framework/core/exceptions.h"
#include "framework/core/next_frame_call.h"

namespace MOX {
namespace {

// Unknown means not read yet; invalid means the class failed. Only enabled lets a request through.
constexpr int code_invalid = -5, code_unknown = -1, code_disabled = 0, code_enabled = 1;

struct State {
    device::AndroidObject native_android_class;
    int valid_state = code_unknown;
    Event<bool> switched;
};

void Request(std::string_view method, const device::AndroidArguments& arguments) {
    if (!Vibration::IsAllowPlatform(device::Device::GetPlatform()) || !Vibration::IsEnabled()) return;
    State& state = Lasting<State>();
    device::AndroidObject& plugIn = state.native_android_class;
    // Looked up on the first allowed request, then kept for later ones.
    if (!plugIn) plugIn = device::AndroidBridge::FindClass(Vibration::native_android_class_name);
    const std::string failure = fmt::format("Vibration: {} class not found!\n", Vibration::native_android_class_name);
    if (!plugIn || !Utils::Try(failure, [&] { plugIn.Call(method, arguments); })) state.valid_state = code_invalid;
}

} // namespace

bool Vibration::IsEnabled() {
    int& state = Lasting<State>().valid_state;
    // Whatever else is stored counts as off, and must not pass for one of the other codes.
    if (state == code_unknown)
        state = SettingsStore::GetInt(settings_enabled, code_enabled) == code_enabled ? code_enabled : code_disabled;
    return state == code_enabled;
}

void Vibration::SetEnabled(bool enabled, bool save_settings) {
    const int code = enabled ? code_enabled : code_disabled;
    if (save_settings) {
        SettingsStore::SetInt(settings_enabled, code);
        NextFrameCall::SavePrefs();
    }
    // An invalid state outlasts switching on: the setting may still be stored and the event
    // raised, but `IsEnabled` stays false.
    if (int& state = Lasting<State>().valid_state; state != code_invalid) state = code;
    Utils::Try("Vibration", [&] { OnVibroEnabled().RaiseUnguarded(enabled); });
}

Event<bool>& Vibration::OnVibroEnabled() { return Lasting<State>().switched; }

void Vibration::Vibrate(std::int64_t milliseconds) { Request("Vibrate", {milliseconds}); }

void Vibration::VibratePattern(std::vector<std::int64_t> pattern) { Request("VibratePattern", {std::move(pattern)}); }

void Vibration::Cancel() { Request("Stop", {}); }

} // namespace MOX
