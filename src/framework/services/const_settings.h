#pragma once

#include <optional>
#include <string>

#include "device/options.h"
#include "framework/core/settings.h"

/// The app as a product of the stores. `GetVersionNumber` is declared with the settings, which need it.
namespace MOX::ConstSettings {

/// Of the framework.
inline constexpr std::string_view version = "7.10.0";
inline constexpr std::string_view cacheIconsFolder = "MOXPromo";

std::string moxDataURL();
std::string moxDataAlternativeURL();
std::string moxDataFolderURL();
/// An app's id follows it.
std::string appleStoreUrl();

/// What the store calls this app. On iOS that is a number from its store record, and empty without one.
std::string GetApplicationAlias(device::Platform platform);
std::string GetApplicationAlias();

/// An app's page in this platform's store. Empty where there is no store, and for an alias that is too short.
std::string GetMarketURL(std::string_view app_alias);
/// The page with campaign tags, where the store takes them. Empty tags are left out; without a source, all are.
std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source, std::string_view utm_medium,
                       std::string_view utm_campaign, std::string_view bundleName);
std::string GetApplicationMarketURL();

/// The file for an app's cached icon. Nothing for an empty alias, and when the folder cannot be made.
std::optional<std::string> GetStorageIconPath(std::string_view alias);

} // namespace MOX::ConstSettings
