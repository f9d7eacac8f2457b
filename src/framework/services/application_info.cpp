/*
 * Keeps the store's record of the running app and refreshes it from the store. GetCurrent looks in
 * memory, then in the cache file, then in the shipped resource. UpdateCurrent joins a running
 * load, starts one when forced or due, or answers from what is already known. OnCurrentInfoUpdated
 * ends the load and saves a new record for later starts.
 */
#include "framework/services/application_info.h"

#include "device/device.h"
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/lasting.h"
#include "engine/scene/fields.h"
#include "engine/storage/file_operations.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"
#include "framework/core/exceptions.h"
#include "framework/core/stored_values.h"
#include "framework/services/application_info_loader.h"

namespace MOX::AppStore {

using device::Device;
using device::Platform;
using Record = ApplicationInfo::Record;

namespace {

constexpr int kDaysBetweenRefreshes = 2;

// A loader that is set means a refresh is running, and this pointer keeps it alive meanwhile.
// OnCurrentInfoUpdated must clear it, or later updates would keep joining a finished load.
struct State {
    Record current;
    std::shared_ptr<ApplicationInfoLoader> loader;
};

std::string CacheFile() { return Folders::Current().cache + "/" + std::string(ApplicationInfo::fileName) + ".json"; }

// Empty text and a JSON null both give a null record, which the callers treat as nothing found.
Record FromJson(std::string_view text) {
    const Data data = text.empty() ? Data() : ParseJson(text);
    return data.IsNull() ? nullptr : std::make_shared<ApplicationInfo>(ReadLeniently<ApplicationInfo>(data));
}

WebRequest StartRefresh(ApplicationInfo::Callback result) {
    const Platform platform = Device::GetPlatform();
    const auto loader = std::make_shared<ApplicationInfoLoader>(platform, std::move(result));
    // The loader is stored before the load starts, so another UpdateCurrent joins it. If the load
    // finished at once, storing it afterwards would also undo the clearing in
    // OnCurrentInfoUpdated.
    Lasting<State>().loader = loader;
    loader->info->bundleId = Device::kAppId;
    loader->onLoaded += &ApplicationInfo::OnCurrentInfoUpdated;
    // Every platform other than Android uses the iOS address.
    const auto address = platform == Platform::Android ? &ApplicationInfoLoader::GetAndroidAppInfoURL
                                                       : &ApplicationInfoLoader::GetiOSAppInfoURL;
    return loader->LoadAppInfo(address(Device::kAppId, device::SystemLanguage::English));
}

} // namespace

void ApplicationInfo::Describe(Fields& fields) {
    fields("artworkUrl100", artworkUrl100)("ipadScreenshotUrls", ipadScreenshotUrls);
    fields("trackName", trackName)("description", description)("trackId", trackId)("artistId", artistId);
    fields("version", version)("bundleId", bundleId)("updateDisabled", updateDisabled);
}

Record ApplicationInfo::GetCurrent() {
    Record& current = Lasting<State>().current;
    // `current` refers into the shared state, so a record read here is kept and the file is not
    // read again. If reading fails, it stays null and the shipped resource is tried.
    if (!current && FileExists(CacheFile()))
        Utils::Try("Read AppStore Info from Cache", [&] { current = FromJson(ReadFile(CacheFile())); });
    return current ? current : GetCurrentFromResources(Device::GetPlatform());
}

Record ApplicationInfo::GetCurrentFromResources(Platform platform) {
    if (platform != Platform::Android && platform != Platform::IOS) return nullptr;
    const std::string path = std::string(platform == Platform::Android ? "Android" : "iOS").append(fileName);
    Record shipped;
    Utils::Try("Read AppStore Info from Resources", [&] {
        if (const auto asset = Resources::Require(path, &IsA<TextAsset>).As<TextAsset>())
            shipped = FromJson(asset->text);
    });
    // Only a record that was really read replaces the one in memory.
    if (shipped) Lasting<State>().current = shipped;
    return shipped;
}

std::optional<WebRequest> ApplicationInfo::UpdateCurrent(Callback result, bool force) {
    // While a load runs, the callback joins it and the same request is returned, with or without
    // `force`.
    if (const auto& loader = Lasting<State>().loader) {
        loader->onLoaded += std::move(result);
        return loader->operation();
    }
    if (force || Utils::HasTimePassed(updateTimeStampPref, kDaysBetweenRefreshes, true))
        return StartRefresh(std::move(result));
    // When no refresh is due, the callback runs before this method returns, and its record is null
    // if no source has one. The empty result tells the caller that there is no request to wait
    // for.
    Guard("Application info", [&] { result(GetCurrent()); });
    return std::nullopt;
}

void ApplicationInfo::OnCurrentInfoUpdated(const Record& info) {
    // The loader is released even when the load brought nothing, so the next update can start a
    // fresh one. The known record then stays in place.
    Lasting<State>().loader = nullptr;
    if (!info) return;
    Lasting<State>().current = info;
    // In the editor the new record lives in memory only; neither the time stamp nor the cache file
    // is written.
    if (Device::IsEditor()) return;
    Utils::Try("Save Curren Application info to cache", [&] {
        Utils::SetCurrentTimeToPref(updateTimeStampPref);
        ReplaceFile(CacheFile(), WriteJson(WriteValue(*info)));
    });
}

} // namespace MOX::AppStore
