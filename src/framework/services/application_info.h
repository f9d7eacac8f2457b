#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/options.h"
#include "engine/net/web_request.h"
#include "engine/scene/object.h"
#include "framework/core/mox.h"

namespace MOX::AppStore {

/// What a store says about an app. The fields are named as in the iOS store's answer, and in our cache file.
class ApplicationInfo {
public:
    using Record = std::shared_ptr<ApplicationInfo>;
    /// Hears null when the load failed.
    using Callback = Handler<const Record&>;

    static constexpr std::string_view fileName = "AppStoreInfo";
    static constexpr std::string_view androidAccountIdPrefix = "store/apps/dev";

    std::string artworkUrl100;
    std::vector<std::string> ipadScreenshotUrls;
    std::string trackName, description, trackId, artistId, version, bundleId;
    bool updateDisabled = false;

    const std::string& name() const { return trackName; }
    void name(std::string_view value) { trackName = value; }
    std::string imageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }
    void imageURL(std::string_view value) { ipadScreenshotUrls = {std::string(value)}; }
    const std::string& iconURL() const { return artworkUrl100; }
    void iconURL(std::string_view value) { artworkUrl100 = value; }
    const std::string& accountId() const { return artistId; }
    void accountId(std::string_view value) { artistId = value; }

    void Describe(Fields& fields);

    /// This app's record: the cached one, or else the one that ships with it. Null when there is neither.
    static Record GetCurrent();
    /// The shipped record, which becomes the current one.
    static Record GetCurrentFromResources(device::Platform platform);
    /// Asks the store, or joins the refresh that is running. Unless forced, a record that was fetched in the last two
    /// days is the answer at once, and there is no request.
    static std::optional<WebRequest> UpdateCurrent(Callback result, bool force);
    /// Ends a refresh: keeps and caches what it loaded.
    static void OnCurrentInfoUpdated(const Record& info);

private:
    static constexpr std::string_view updateTimeStampPref = "AppStoreInfoUpdateTime";
};

} // namespace MOX::AppStore
