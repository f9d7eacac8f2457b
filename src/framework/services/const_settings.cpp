/*
 * Builds the web and store addresses that belong to an app, and the path of its cached icon.
 * GetApplicationAlias finds the name the store knows this app by, GetMarketURL turns an alias into
 * a page address, and GetUTMLink adds campaign tags to it. An empty string means that there is no
 * address, and it passes through this chain unchanged. Hosts are read from WebEndpoints on each
 * call.
 */
#include "framework/services/const_settings.h"

#include "device/device.h"
#include "engine/core/log.h"
#include "engine/storage/file_operations.h"
#include "engine/storage/folders.h"
#include "framework/core/exceptions.h"
#include "framework/services/application_info.h"
#include "framework/services/web_endpoints.h"

namespace MOX::ConstSettings {

using device::Device;
using device::Platform;

namespace {

constexpr std::size_t kShortestAlias = 2;
/// What would end a file's name: with them, an alias could lead out of the icons' folder.
constexpr std::string_view kNameEnds{"/\\\0", 3};

// An empty value drops its key as well, so no bare tag is left in the address.
std::string Tag(std::string_view lead, std::string_view value) {
    return value.empty() ? "" : std::string(lead).append(value);
}

// The alias serves twice, in the host name and as the id in the inner link. The ibi and isi
// parameters are added only with a bundle name.
std::string DynamicLink(std::string_view alias, std::string_view bundleName) {
    const WebEndpoints& web = WebEndpoints::Current();
    const std::string link = fmt::format("{0}{1}.{2}/?link={3}/app/apple-store/id{1}", web.dynamic_link_label, alias,
                                         web.dynamic_link_domain, web.ios_store);
    return bundleName.empty() ? link : fmt::format("{}&ibi={}&isi={}", link, bundleName, alias);
}

} // namespace

std::string moxDataURL() { return WebEndpoints::Current().data_server + "/"; }

std::string moxDataAlternativeURL() { return WebEndpoints::Current().alternative_data_server + "/"; }

std::string moxDataFolderURL() { return moxDataURL() + "MOXData/"; }

std::string appleStoreUrl() { return WebEndpoints::Current().ios_store + "/us/app/id"; }

std::string GetApplicationAlias(Platform platform) {
    if (platform != Platform::IOS) return std::string(Device::kAppId);
    const auto info = AppStore::ApplicationInfo::GetCurrent();
    // The record's number counts only if the record is for this very app; otherwise the link would
    // open another app's page.
    return info && info->bundleId == Device::kAppId ? info->trackId : "";
}

std::string GetApplicationAlias() { return GetApplicationAlias(Device::GetPlatform()); }

std::string GetMarketURL(std::string_view app_alias) {
    if (app_alias.size() < kShortestAlias) {
        Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
        return {};
    }
    switch (Device::GetPlatform()) {
    case Platform::MacOS:
    case Platform::Windows: return {};
    case Platform::IOS: return appleStoreUrl().append(app_alias);
    default: return fmt::format("market://details?id={}", app_alias);
    }
}

std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source, std::string_view utm_medium,
                       std::string_view utm_campaign, std::string_view bundleName) {
    std::string page = GetMarketURL(app_alias);
    // Desktop platforms and aliases that are too short end here with an empty address.
    if (page.empty() || utm_source.empty()) return page;
    switch (Device::GetPlatform()) {
    case Platform::Android:
        // The referrer is a single parameter, so the signs inside it are percent-encoded. Source
        // a, medium b and no campaign give &referrer=utm_source%3Da%26utm_medium%3Db.
        return page + Tag("&referrer=utm_source%3D", utm_source) + Tag("%26utm_medium%3D", utm_medium) +
               Tag("%26utm_campaign%3D", utm_campaign);
    case Platform::IOS:
        // On iOS the page from GetMarketURL only served as the check above; the link is built
        // anew.
        return DynamicLink(app_alias, bundleName) + Tag("&utm_source=", utm_source) + Tag("&utm_medium=", utm_medium) +
               Tag("&utm_campaign=", utm_campaign) + "&efr=1";
    default: return page;
    }
}

std::string GetApplicationMarketURL() {
    const std::string alias = GetApplicationAlias();
    return GetUTMLink(alias, "OpenSelf", "mox_referral", {}, alias);
}

std::optional<std::string> GetStorageIconPath(std::string_view alias) {
    if (alias.empty()) return std::nullopt;
    const std::string folder = fmt::format("{}/{}/", Folders::Current().data, cacheIconsFolder);
    if (!Utils::Try("Create storage icon", [&] { MakeFolder(folder); })) return std::nullopt;
    // Cuts the alias at the first of these characters: a/b gives a.png. When there is none, the
    // search returns npos and the whole alias is kept.
    return fmt::format("{}{}.png", folder, alias.substr(0, alias.find_first_of(kNameEnds)));
}

} // namespace MOX::ConstSettings
