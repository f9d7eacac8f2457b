#pragma once

#include <cstdint>
#include <vector>

#include "device/options.h"
#include "engine/core/event.h"
#include "framework/core/mox.h"

namespace MOX {

/// The vibration switch, and requests to the Android plug-in. A plug-in that is missing or fails once is not asked
/// again, and the switch reads as off from then on. No request throws.
class Vibration {
public:
    static constexpr std::string_view native_android_class_name = "com.dividurero.nativevibration.Vibration";
    static constexpr std::string_view settings_enabled = "vibroEnabled";

    static bool IsEnabled();
    static void SetEnabled(bool enabled, bool save_settings = false);
    static Event<bool>& OnVibroEnabled();

    static void Vibrate(std::int64_t milliseconds);
    static void VibratePattern(std::vector<std::int64_t> pattern);
    static void Cancel();
    static bool IsAllowPlatform(device::Platform platform) { return platform == device::Platform::Android; }
};

} // namespace MOX
