#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundles/asset_bundle.h"
#include "framework/bundles/load_asset_bundle.h"
#include "framework/core/path_info.h"
#include "framework/scenes/scene_offer.h"

namespace MOX {

/// One bundle of the settings' list: where it lives, how its cache version is found, which scenes need it, and
/// whether it is fetched ahead or let go on other scenes. It owns its download and the bundle that came, and as an
/// offer it puts the download on the wait list of a switch to a scene that needs it.
class ManagedBundle : public ISceneOffer, public Tracked, public std::enable_shared_from_this<ManagedBundle> {
public:
    static constexpr std::string_view globalVersionFolder = "gvf";
    static constexpr int kUnlimitedAttempts = std::numeric_limits<std::int32_t>::max();

    BundleRef bundle;
    std::shared_ptr<LoadAssetBundle> loader;

    PathInfo path;
    std::string versionFolder{globalVersionFolder};
    int allowRestartAfterErrorAttemts = 3;
    std::vector<std::string> dependentScenesArray;
    bool dependentAllScenes = false;
    bool localized = false;
    bool awakePrepare = false;
    bool unloadOnOtherScenes = false;
    SafeEvent<Handler<BundleRef>> eachLoad;

    ManagedBundle() = default;
    ManagedBundle(PathInfo path, bool localized) : path(std::move(path)), localized(localized) {}

    bool isLoaded() const { return bool(bundle); }
    const BundleRef& loadedBundle() const { return bundle; }
    bool isAllowedRestartAfterError() const { return allowRestartAfterErrorAttemts != 0; }
    bool isInfinityAttemptsRestartAfterError() const { return allowRestartAfterErrorAttemts == kUnlimitedAttempts; }
    /// The file name of the bundle being fetched, or else of the one for the current language.
    std::string name() const;
    float progress() const;

    ManagedBundle& OnNextLoad(Handler<BundleRef> callback);
    ManagedBundle& OnComplete(Handler<BundleRef> callback) { return OnNextLoad(std::move(callback)); }
    ManagedBundle& UnsubscribeNextLoad(const Handler<BundleRef>& callback);
    ManagedBundle& Unsubscripted(const Handler<BundleRef>& callback) { return UnsubscribeNextLoad(callback); }
    ManagedBundle& OnEachLoad(Handler<BundleRef> callback);
    ManagedBundle& WaitNetworkReachable(bool wait);
    ManagedBundle& AllowUpdateApp(bool allow);
    ManagedBundle& AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? 3 : 0); }
    ManagedBundle& AllowRestartAfterError(int attempts);
    ManagedBundle& SetTargetLang(Language lang);
    ManagedBundle& SetHash(const BundleVersion& hash);
    ManagedBundle& SetHash(const BundleManifest* manifest);
    BundleVersion GetHash();
    ManagedBundle& LoadForNextScene();
    ManagedBundle& LoadAsync();
    ManagedBundle& LoadOnZeroScene();

    /// The download, made or pointed at `url` when that is not empty.
    std::shared_ptr<LoadAssetBundle> PrepareLoader(const std::string& url);
    std::shared_ptr<LoadAssetBundle> GetLoader() { return PrepareLoader(""); }
    std::string GetURL(Language lang) const;
    std::string ToString() const;
    bool IsCached();
    bool IsCached(Language target, const BundleVersion& hash) const;
    void Dispose();
    void AbortLoad();
    void Unload(bool unloadAllLoadedObjects);
    template <class T>
    bool TryLoadAsset(std::string_view asset_name, Ref<T>& asset);

    void InitDependentLogic();
    bool IsNeedPrepareLoad();
    void InitHash();
    bool IsGlobalVersionFolder() const { return versionFolder == globalVersionFolder; }
    void OnBundleLoaded(BundleRef arrived);

    bool IsEmpty() override { return dependentAllScenes || dependentScenesArray.empty(); }
    bool IsValid() override { return true; }
    int priority() const override { return 500; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    SceneNames ScenesList() const override { return {dependentScenesArray.begin(), dependentScenesArray.end()}; }
    std::string OfferScene() const override { return name(); }
    bool type() const override { return false; }

    bool operator==(const ManagedBundle& other) const { return path == other.path; }
    void Describe(Fields& fields);

private:
    bool PrepareLoadAction();
    bool IsDependent(std::string_view scene) const;
};

template <>
inline bool ManagedBundle::TryLoadAsset(std::string_view asset_name, Ref<SoundClip>& asset) {
    asset = bundle ? bundle->LoadClip(asset_name) : nullptr;
    return bool(asset);
}

template <>
inline bool ManagedBundle::TryLoadAsset(std::string_view asset_name, Ref<Sprite>& asset) {
    asset = bundle ? bundle->LoadSprite(asset_name) : nullptr;
    return bool(asset);
}

} // namespace MOX

template <>
struct std::hash<MOX::ManagedBundle> {
    std::size_t operator()(const MOX::ManagedBundle& entry) const { return std::hash<MOX::PathInfo>()(entry.path); }
};
