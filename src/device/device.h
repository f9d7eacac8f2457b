#pragma once

#include <vector>

#include "device/options.h"

namespace device {

/// Whether a child is playing, or a script. A rehearsal reaches nothing outside its data folder and loopback.
enum class Occasion { Live, Rehearsal };

/// The phone that the game believes it runs on. Here a desktop stands in for it, as the options say.
class Device {
public:
    static constexpr std::string_view kAppId = "com.dividurero.hairsalon";
    static constexpr std::string_view kAppName = "Animal Hair Salon";
    static constexpr std::string_view kAppVersion = "1.0.0";

    /// Gives the engine its screen size, folders, settings, network and seed.
    static void SetUp(const Options& options, Occasion occasion, const std::string& streamingFolder);

    static Platform GetPlatform() { return Described().platform; }
    static bool IsEditor() { return GetPlatform() == Platform::Editor; }
    static bool IsMobile() { return GetPlatform() == Platform::Android || GetPlatform() == Platform::IOS; }
    static bool IsDebugBuild() { return IsEditor(); }
    /// Its English name, as the system gives it; any text at all.
    static const std::string& SystemLanguage() { return Described().language; }

    /// Stands in for the phone's "/mnt/sdcard/Pictures/": the user's pictures, or a folder in a data folder that was
    /// given. It ends with a slash, and may not exist yet.
    static std::string PicturesFolder();

    /// Hands the address to the system's browser or store; in a rehearsal it is only noted.
    static void OpenUrl(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();

    /// May be changed while the game runs, by a test that plays another device.
    static Options& Described();
};

} // namespace device
