/*
 * Carries a bundle from its address to the subscribers in OnLoadDone. GetInstruction settles the
 * version hash, then opens a local file or hands over to Download. Download repeats request,
 * polling and judging of the result until it has a bundle, gives up, or finds the load already
 * marked done. BreakLoad closes the messages and passes the result on, while IsBreakOnError keeps
 * the count of failures. The choice of server is one static flag, so a switch made by one load
 * steers the later requests of the others.
 */
#include "framework/bundles/load_asset_bundle.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "device/device.h"
#include "engine/core/files.h"
#include "engine/net/network.h"
#include "framework/bundles/bundles_manager.h"
#include "framework/bundles/network_wait.h"
#include "framework/core/analytics_manager.h"
#include "framework/core/debug.h"
#include "framework/core/settings.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/service_message.h"

namespace MOX {

using SceneManagement::SceneLoaderBase;

namespace {

// Seconds added to the request's own timeout before a transfer counts as stalled, so the request
// can time out by itself first.
constexpr float kStallGrace = 5;
/// Stalls are timed by the wall clock, as the server keeps to it, however fast the frames run.
using Watch = std::chrono::steady_clock;
constexpr float kRetryPause = 3, kRetryPauseInEditor = 0.5f;

std::string YesNo(bool value) { return value ? "True" : "False"; }

void Info(std::string_view line) { MOXDebugExtensions::Log(MOXDebug::AssetBundles, line); }

// Tells a standing transfer from a moving one despite float rounding. Around 0.5 the relative
// margin is about 0.0000005, so 0.5 and 0.501 differ. Near zero that margin shrinks away, and the
// absolute test takes over.
bool SameProgress(float a, float b) {
    return std::abs(a - b) <= std::max(std::abs(a), std::abs(b)) * 1e-6f ||
           std::abs(a - b) < 8 * std::numeric_limits<float>::min();
}

} // namespace

LoadAssetBundle& LoadAssetBundle::OnComplete(Handler<BundleRef> callback) {
    OnLoadDone += std::move(callback);
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetGlobalVersion() {
    return SetVersion(MOXSettings::settings().global_assets_version());
}

// The number takes the last of the four words, so version 7 gives {0, 0, 0, 7}.
LoadAssetBundle& LoadAssetBundle::SetVersion(std::uint32_t version) { return SetHash({0, 0, 0, version}); }

LoadAssetBundle& LoadAssetBundle::SetHash(const BundleVersion& hash) {
    bundle_hash = hash;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetWaitNetworkReachable(bool wait) {
    allow_wait_connection = wait;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowUpdateApp(bool allow) {
    allow_update_app_dialogue = allow;
    return *this;
}

// Copied to attempts_left when Download starts, so a change made during a download waits for the
// next one. With 0 the first counted failure ends the load.
LoadAssetBundle& LoadAssetBundle::AllowRestartAfterError(int attempts) {
    allowed_attempts = attempts;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::ClearAllCachedVersions() {
    BundleRequest::ClearAllCachedVersions(_identifier);
    return *this;
}

// Reset makes the load startable again, but the hash stays as it was until the caller sets
// another.
LoadAssetBundle& LoadAssetBundle::SetURL(std::string url) {
    _identifier = std::move(url);
    return Reset();
}

LoadAssetBundle& LoadAssetBundle::Reset() {
    _isDone = false;
    loadPrepared = false;
    return *this;
}

// Falls back to 0 between attempts, because Download drops the operation before its pause.
float LoadAssetBundle::progress() const {
    if (_isDone) return 1;
    return load_operation ? load_operation->Progress() : 0;
}

void LoadAssetBundle::Dispose() {
    LoadableObject::Dispose();
    OnLoadDone = {};
}

bool LoadAssetBundle::IsCached() const { return BundleRequest::IsCached(_identifier, bundle_hash); }

// The bundle is declared outside the guarded step, so it is null unless opening gave one, and the
// subscribers are told so. They must be called before Dispose, which empties the event.
BundleRef LoadAssetBundle::Load() {
    BundleRef bundle;
    MOXDebugExtensions::Try(MOXDebug::AssetBundles, "Load " + _identifier, [&] {
        bundle = AssetBundle::Open(BundleRequest::CacheName(_identifier), ReadFile(_identifier));
    });
    CallLoadDoneEvent(bundle);
    Dispose();
    return bundle;
}

void LoadAssetBundle::CallLoadDoneEvent(const BundleRef& bundle) { OnLoadDone.InvokeAndClear(bundle); }

void LoadAssetBundle::UseAlternativeServer() {
    isUsingAlternativeServer = true;
    const Ref<BundlesSettingsData> settings = BundlesManager::settings();
    MOXDebugExtensions::Error(MOXDebug::AssetBundles,
                              "Change server from: " + MOXSettings::settings().global_bundle_storage_path +
                                  " to: " + (settings ? settings->global_bundle_storage_alernativePath : ""));
    AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, analyticsTable, std::string("Change server"));
}

bool LoadAssetBundle::IsEditorOrStandalone() {
    using device::Platform;
    const Platform platform = device::Device::GetPlatform();
    return platform == Platform::Editor || platform == Platform::MacOS || platform == Platform::Windows;
}

// Gives the address with the storage root exchanged, or an empty string when the settings or
// either root are missing, which Download takes as having no second server.
std::string LoadAssetBundle::AlternativeAddress() const {
    const Ref<BundlesSettingsData> settings = BundlesManager::settings();
    const std::string& root = MOXSettings::settings().global_bundle_storage_path;
    if (!settings || settings->global_bundle_storage_alernativePath.empty() || root.empty()) return {};
    std::string address = _identifier;
    // The search resumes behind the inserted text, so an alternative root that contains the old
    // one is not replaced again. With root "ab" and alternative "abc", "ab/x" becomes "abc/x" and
    // the search goes on at position 3.
    for (std::size_t at = address.find(root); at != std::string::npos;
         at = address.find(root, at + settings->global_bundle_storage_alernativePath.size()))
        address.replace(at, root.size(), settings->global_bundle_storage_alernativePath);
    return address;
}

void LoadAssetBundle::Report(std::string_view value) const {
    AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, analyticsTable, std::string(value));
}

Routine LoadAssetBundle::GetInstruction() {
    // Must come before Download, which asks the cache by address and hash.
    if (bundle_hash == BundleVersion{}) SetGlobalVersion();
    if (!IsValidURL()) {
        Info("Start Local load: " + _identifier);
        load_operation = BundleRequest::FromFile(_identifier);
        co_await *load_operation;
        const BundleRef bundle = load_operation->Bundle();
        load_operation.reset();
        if (!_isDone) OnLoadDoneReturn(bundle);
        co_return;
    }
    co_await Download();
    load_operation.reset();
}

Routine LoadAssetBundle::Download() {
    attempts_left = allowed_attempts;
    cached_version = IsCached();
    Info("Start Load: " + _identifier + " Cached: " + YesNo(cached_version));
    if (!cached_version) {
        if (allow_wait_connection) {
            // The questions hold the load weakly and answer false once it is gone.
            const std::weak_ptr<LoadableObject> self = weak_from_this();
            const auto ask = [self](bool (LoadAssetBundle::*question)() const) {
                return [self, question] {
                    const auto load = std::static_pointer_cast<LoadAssetBundle>(self.lock());
                    return load && (load.get()->*question)();
                };
            };
            co_await NetworkReachabilityHandler::WaitAllowLoading(ask(&LoadAssetBundle::StillWaitReachable),
                                                                  ask(&LoadAssetBundle::StillShowDialog))
                ->ToWait();
        } else if (!Network::IsReachable()) {
            Info("Skip Load: " + _identifier + " Not Reachable network");
            BreakLoad(nullptr);
            co_return;
        }
        Report("Started");
    }
    const std::string alternative = AlternativeAddress();
    const float timeout = float(MOXSettings::settings().asset_bundle_request_timeout);
    int shortInARow = 0;
    while (true) {
        if (_isDone) co_return;
        const std::string url = isUsingAlternativeServer && !alternative.empty() ? alternative : _identifier;
        const BundleRequest request = BundleRequest::Get(url, bundle_hash, {.timeoutSeconds = timeout});
        load_operation = request;
        float lastProgress = 0;
        std::optional<Watch::time_point> deadline;
        bool aborted = false;
        // Polls once a frame. The deadline starts at the first poll without progress and is
        // dropped at any movement: with a timeout of 10 seconds, a transfer may stand still for
        // 15. As lastProgress starts at 0, a request that never gets going is timed in the same
        // way.
        while (!request.IsDone() && !_isDone) {
            const float now = request.Progress();
            if (!SameProgress(now, lastProgress)) {
                deadline.reset();
                lastProgress = now;
            } else if (!deadline) {
                deadline = Watch::now() + std::chrono::duration_cast<Watch::duration>(
                                              std::chrono::duration<float>(timeout + kStallGrace));
            } else if (Watch::now() > *deadline) {
                request.Abort();
                aborted = true;
                break;
            }
            if (!cached_version) {
                if (content_length == 0)
                    if (const auto size = request.ResponseHeader("Content-Length"))
                        content_length = ParseNumber<std::int64_t>(*size).value_or(0);
                HandleNotReachableMessage();
            }
            co_await NextFrame();
        }

        std::string failure;
        if (aborted) {
            failure = "Timeout";
        } else if (_isDone) {
            // Ended from outside: the transfer is stopped and no subscriber is called from here.
            request.Abort();
            co_return;
        } else if (request.ResponseCode() == 404) {
            // A 404 is judged before other errors, so it neither changes the server nor uses up an
            // attempt.
            if (!allow_update_app_dialogue || IsEditorOrStandalone()) {
                BreakLoad(nullptr);
                co_return;
            }
            ServiceMessage::Hide();
            Report("Not found " + url);
            WarningPanel::ShowUpdateApplication();
            // The player is left with the notice: the switch that waits for this never ends.
            while (!_isDone) co_await NextFrame();
            co_return;
        } else if (!request.Error().empty()) {
            // Also a transfer that broke off or timed out part way: the other server may do better.
            if (!alternative.empty() && !isUsingAlternativeServer) {
                // The switch costs no attempt and no pause. Once the flag is set, further errors
                // become counted failures.
                UseAlternativeServer();
                continue;
            }
            failure = request.Error() + "|Code:" + std::to_string(request.ResponseCode());
        } else if (request.IsShort()) {
            Report("Not fully downloaded");
            Info(fmt::format("Bundle was loaded not fully: {}:{}/{}", url, request.DownloadedBytes(), content_length));
            BundleRequest::ClearAllCachedVersions(url);
            // With kShortRepeats at 2, the first and second short transfers are repeated at once,
            // and the third becomes one counted failure.
            if (++shortInARow <= kShortRepeats) continue;
            shortInARow = 0;
            failure = "Not fully downloaded";
        } else {
            Info("Complete: " + url + " Cached: " + YesNo(cached_version));
            loaddedBundle = request.Bundle();
            if (loaddedBundle) {
                if (!cached_version) {
                    Report("Done");
                    PathInfo::ClearOtherCachedVersions(BundleRequest::CacheName(url), bundle_hash);
                }
                BreakLoad(loaddedBundle);
                co_return;
            }
            failure = "Bundle is Null|Code:" + std::to_string(request.ResponseCode());
        }

        // With 3 attempts and one count per failure, the fourth failure gives up. Where a failure
        // counts twice, the first takes 3 down to 1, and the second takes 1 to 0 and then gives
        // up.
        if (IsBreakOnError(failure)) co_return;
        load_operation.reset();
        // Where nothing waits for the network, a failure counts twice; a retry always lets the server rest first.
        if ((!allow_wait_connection || IsEditorOrStandalone()) && IsBreakOnError(last_error)) co_return;
        co_await Seconds(device::Device::IsEditor() ? kRetryPauseInEditor : kRetryPause);
    }
}

// A message goes to the analytics only when it differs from the last one, but to the log each
// time. Giving up also answers the subscribers with null through BreakLoad, so the caller has only
// to return.
bool LoadAssetBundle::IsBreakOnError(std::string message) {
    if (message.empty()) message = "Skip on lost connection";
    MOXDebugExtensions::Error(MOXDebug::AssetBundles, "Load error: " + message + ". URL: " + _identifier);
    if (message != last_error) Report(message);
    if (attempts_left <= 0) {
        BreakLoad(nullptr);
        return true;
    }
    --attempts_left;
    Info("Attempts left:" + std::to_string(attempts_left));
    last_error = message;
    return false;
}

bool LoadAssetBundle::StillShowDialog() const {
    return SceneLoaderBase::IsLoadingLevel() && loadMode() == modeLoadForNextScene;
}

// Opens at most one panel, during a scene switch without network, and closes it when the network
// is back or the switch is over. After the first counted failure it does nothing more, and a panel
// still open is left to BreakLoad.
void LoadAssetBundle::HandleNotReachableMessage() {
    if (!last_error.empty()) return;
    const bool transition = SceneLoaderBase::IsLoadingLevel();
    if (network_panel) {
        if (!transition || Network::IsReachable()) {
            network_panel->HideMessage();
            network_panel = nullptr;
        }
    } else if (transition && !Network::IsReachable()) {
        network_panel = WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true, true);
    }
}

void LoadAssetBundle::HandleWaitServerConnection(bool show) {
    if (show && !server_panel) {
        server_panel = WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true, true);
    } else if (!show && server_panel) {
        server_panel->HideMessage();
        server_panel = nullptr;
    }
}

// Serves success and failure alike. The messages are closed first, before the subscribers run.
void LoadAssetBundle::BreakLoad(const BundleRef& bundle) {
    ServiceMessage::Hide();
    if (network_panel) network_panel->HideMessage();
    network_panel = nullptr;
    OnLoadDoneReturn(bundle);
}

void LoadAssetBundle::OnLoadDoneReturn(const BundleRef& bundle) {
    if (!OnLoadDone)
        MOXDebugExtensions::Error(MOXDebug::AssetBundles,
                                  "Load '" + (bundle ? bundle->name() : BundleRequest::CacheName(_identifier)) +
                                      "' bundle has no receiver for OnComplete callback. Is left in memory "
                                      "permanently. It is strongly recommended to manage the downloaded AssetBundles "
                                      "for free resources.");
    OnLoadDone.Invoke(bundle);
}

} // namespace MOX
