#pragma once

#include <optional>

#include "engine/bundles/bundle_request.h"
#include "framework/core/safe_event.h"
#include "framework/scenes/loadable_object.h"
#include "framework/ui/warning_panel.h"

namespace MOX {

using BundleRef = std::shared_ptr<AssetBundle>;

/// Fetches one content bundle as a background load: from a file, or from an https address through the versioned
/// cache, with retries, a stall detector, one switch to the alternative server, a wait for the network, and a notice
/// when the server no longer has the file. Its completion hands the bundle, or null, to its subscribers.
class LoadAssetBundle : public LoadableObject {
public:
    static constexpr std::string_view analyticsTable = "asset_bundle";
    /// A download that keeps ending short is repeated this many times, and then counts as a failure.
    static constexpr int kShortRepeats = 2;

    explicit LoadAssetBundle(std::string bundle_url) : LoadableObject(std::move(bundle_url)) {}

    const std::string& bundle_url() const { return _identifier; }

    LoadAssetBundle& OnComplete(Handler<BundleRef> callback);
    LoadAssetBundle& SetGlobalVersion();
    LoadAssetBundle& SetVersion(std::uint32_t version);
    LoadAssetBundle& SetHash(const BundleVersion& hash);
    LoadAssetBundle& SetWaitNetworkReachable(bool wait);
    LoadAssetBundle& AllowUpdateApp(bool allow);
    LoadAssetBundle& AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? 3 : 0); }
    LoadAssetBundle& AllowRestartAfterError(int attempts);
    LoadAssetBundle& ClearAllCachedVersions();
    LoadAssetBundle& SetURL(std::string url);
    LoadAssetBundle& Reset();

    float progress() const override;
    void Dispose() override;
    bool IsCached() const;
    /// Reads the local file at once, hands it to the subscribers and ends the load.
    virtual BundleRef Load();
    void CallLoadDoneEvent(const BundleRef& bundle);

    /// For every download from now on.
    static void UseAlternativeServer();
    /// The editor, or a macOS or Windows player.
    static bool IsEditorOrStandalone();

    BundleVersion bundle_hash{};
    SafeEvent<Handler<BundleRef>> OnLoadDone;
    bool allow_wait_connection = true;
    bool allow_update_app_dialogue = true;
    int allowed_attempts = 3;
    int attempts_left = 3;
    std::string last_error;
    bool cached_version = false;
    static inline bool isUsingAlternativeServer = false;
    BundleRef loaddedBundle;
    std::optional<BundleRequest> load_operation;
    Ref<WarningPanel> network_panel, server_panel;

protected:
    Routine GetInstruction() override;

    void BreakLoad(const BundleRef& bundle);
    void OnLoadDoneReturn(const BundleRef& bundle);
    /// Counts a failure; true when it gives up.
    bool IsBreakOnError(std::string message);
    bool StillWaitReachable() const { return allow_wait_connection && !_isDone; }
    bool StillShowDialog() const;
    void HandleNotReachableMessage();
    void HandleWaitServerConnection(bool show);

private:
    Routine Download();
    std::string AlternativeAddress() const;
    void Report(std::string_view value) const;
};

} // namespace MOX
