#pragma once

#include "device/system_language.h"
#include "engine/core/event.h"
#include "framework/services/application_info.h"

namespace MOX::AppStore {

/// Reads an app's record from a store. Make it with `std::make_shared`: it lasts until its request has ended.
class ApplicationInfoLoader : public std::enable_shared_from_this<ApplicationInfoLoader> {
public:
    using Record = ApplicationInfo::Record;

    /// The shape of the iOS store's answer.
    struct AppiOSLookup {
        std::vector<ApplicationInfo> results;

        void Describe(Fields& fields);
    };

    ApplicationInfoLoader(device::Platform platform, ApplicationInfo::Callback result);

    static std::string GetAndroidAppInfoURL(std::string_view appId, device::SystemLanguage lang);
    static std::string GetiOSAppInfoURL(std::string_view appId, device::SystemLanguage lang);
    static std::string GetiOSAppInfoURLByiTunesId(std::string_view iTunesId, device::SystemLanguage lang);
    /// A page language for Android, a store country for iOS.
    static std::string_view GetLanguageISO2(device::SystemLanguage lang, device::Platform platform);

    WebRequest LoadAppInfo(std::string url);
    /// The running request.
    const std::optional<WebRequest>& operation() const { return _operation; }

    /// Fills `info` with what it finds. A page without an icon is refused, and written to a file to be looked at.
    Record ParseAndroidPage(std::string_view data);
    static Record ParseiOSPage(std::string_view data);

    /// Whatever the store answers, each of these is called once.
    Event<const Record&> onLoaded;
    const device::Platform platform;
    Record info = std::make_shared<ApplicationInfo>();

private:
    void OnAppPageLoaded(const WebRequest& request);
    Record ReadAnswer(const WebRequest& request);

    std::optional<WebRequest> _operation;
};

} // namespace MOX::AppStore
