/*
 * Keeps an entry's loader and its bundle in step. A start goes through PrepareLoadAction, which
 * either answers from the bundle in memory or has PrepareLoader supply a loader and subscribes
 * OnBundleLoaded to it; the arrival then replaces the old bundle and lets the loader go. Callbacks
 * and options for the next load live on the loader and vanish with it, while eachLoad belongs to
 * the entry and outlasts it. Scene needs enter through InitDependentLogic and TryShow.
 */
#include "framework/bundles/managed_bundle.h"

#include "framework/bundles/bundles_manager.h"
#include "framework/core/debug.h"
#include "framework/core/settings.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader_base.h"

namespace MOX {

using SceneManagement::SceneLoaderBase;

namespace {

void Info(std::string_view line) { MOXDebugExtensions::Log(MOXDebug::AssetBundles, line); }

std::string YesNo(bool value) { return value ? "True" : "False"; }

std::string FileNameOf(std::string_view address) { return BundleRequest::CacheName(address); }

} // namespace

// An existing loader decides the name, so during a change of language this is the file on its way,
// not the one in memory.
std::string ManagedBundle::name() const {
    if (loader) return FileNameOf(loader->bundle_url());
    return FileNameOf(GetURL(localized ? LocalizationManager::GetLanguage() : Language::None));
}

float ManagedBundle::progress() const {
    if (loader) return loader->progress();
    return bundle ? 1 : 0;
}

ManagedBundle& ManagedBundle::OnNextLoad(Handler<BundleRef> callback) {
    PrepareLoader("")->OnComplete(std::move(callback));
    return *this;
}

ManagedBundle& ManagedBundle::UnsubscribeNextLoad(const Handler<BundleRef>& callback) {
    if (loader) loader->OnLoadDone -= callback;
    return *this;
}

ManagedBundle& ManagedBundle::OnEachLoad(Handler<BundleRef> callback) {
    eachLoad += std::move(callback);
    return *this;
}

ManagedBundle& ManagedBundle::WaitNetworkReachable(bool wait) {
    PrepareLoader("")->SetWaitNetworkReachable(wait);
    return *this;
}

ManagedBundle& ManagedBundle::AllowUpdateApp(bool allow) {
    PrepareLoader("")->AllowUpdateApp(allow);
    return *this;
}

// Changes the present loader only; a new one starts again from allowRestartAfterErrorAttemts.
ManagedBundle& ManagedBundle::AllowRestartAfterError(int attempts) {
    PrepareLoader("")->AllowRestartAfterError(attempts);
    return *this;
}

ManagedBundle& ManagedBundle::SetTargetLang(Language lang) {
    PrepareLoader(GetURL(lang));
    return *this;
}

ManagedBundle& ManagedBundle::SetHash(const BundleVersion& hash) {
    PrepareLoader("")->SetHash(hash);
    return *this;
}

ManagedBundle& ManagedBundle::SetHash(const BundleManifest* manifest) {
    if (manifest) SetHash(manifest->GetAssetBundleHash(name()));
    return *this;
}

BundleVersion ManagedBundle::GetHash() { return PrepareLoader("")->bundle_hash; }

// An empty address accepts whatever loader exists and leaves its settings alone; a given one
// points the loader there and resets its hash and attempts.
std::shared_ptr<LoadAssetBundle> ManagedBundle::PrepareLoader(const std::string& url) {
    bool fresh = false;
    if (!loader) {
        loader = std::make_shared<LoadAssetBundle>(url.empty() ? ToString() : url);
        fresh = true;
        // The loader must be stored before this call: a manifest at hand is passed to the callback
        // at once, and its SetHash comes back here through PrepareLoader.
        InitHash();
    } else if (!url.empty()) {
        loader->SetURL(url);
        fresh = true;
        InitHash();
    }
    if (fresh) loader->AllowRestartAfterError(allowRestartAfterErrorAttemts);
    return loader;
}

std::string ManagedBundle::GetURL(Language lang) const {
    const std::string version =
        IsGlobalVersionFolder() ? MOXSettings::settings().global_assets_version_folder() : versionFolder;
    return path.Path(lang, PathInfo::GetPlatformFolderName(), version);
}

std::string ManagedBundle::ToString() const {
    return GetURL(localized ? LocalizationManager::GetLanguage() : Language::None);
}

bool ManagedBundle::IsCached() {
    const bool cached = PrepareLoader("")->IsCached();
    Info("Cached " + YesNo(cached));
    return cached;
}

bool ManagedBundle::IsCached(Language target, const BundleVersion& hash) const {
    return BundleRequest::IsCached(GetURL(target), hash);
}

void ManagedBundle::Dispose() {
    AbortLoad();
    Unload(false);
}

// Disposing empties the loader's event, so callbacks waiting for this load are dropped.
void ManagedBundle::AbortLoad() {
    if (loader) loader->Dispose();
    loader = nullptr;
}

void ManagedBundle::Unload(bool unloadAllLoadedObjects) {
    if (!bundle) return;
    Info("Unload from memory " + bundle->name());
    if (dependentAllScenes)
        MOXDebugExtensions::Error(MOXDebug::AssetBundles,
                                  bundle->name() + " is dependent all scenes but you call unload Bundle. You must Load "
                                                   "again for use Assets from Bundle");
    bundle->Unload(unloadAllLoadedObjects);
    bundle = nullptr;
}

// Picks the version source: the manifest, the global version, or the number of the entry's own
// folder. CheckAll is 6 and holds the bit of CheckHashVersion, since 6 & 4 is 4; CheckLanguages is
// 2, which gives 0 and falls through.
void ManagedBundle::InitHash() {
    const Ref<BundlesSettingsData> settings = BundlesManager::settings();
    if (settings && settings->Has(ManifestLogic::CheckHashVersion)) {
        const std::weak_ptr<ManagedBundle> self = weak_from_this();
        MainManifest::GetManifest(
            [self](const BundleManifest* manifest) {
                if (const auto entry = self.lock()) entry->SetHash(manifest);
            },
            false);
    } else if (IsGlobalVersionFolder()) {
        loader->SetGlobalVersion();
    } else {
        loader->SetVersion(ConstSettings::GetVersionNumber(versionFolder));
    }
}

bool ManagedBundle::PrepareLoadAction() {
    // Comparing names catches a loader pointed at another file: the bundle in memory is then no
    // answer, and a load starts.
    if (bundle && bundle->name() == name()) {
        if (loader && loader->OnLoadDone) loader->OnLoadDone.InvokeAndClear(bundle);
        Info("Already loaded bundle: " + name());
        return false;
    }
    const Handler<BundleRef> arrival(this, &ManagedBundle::OnBundleLoaded);
    // Subscribed once, whatever the number of starts.
    PrepareLoader("")->OnLoadDone -= arrival;
    loader->OnLoadDone += arrival;
    return true;
}

ManagedBundle& ManagedBundle::LoadForNextScene() {
    // A failed load leaves its finished loader behind, since OnBundleLoaded keeps it on null;
    // dropping it here lets a new one be made.
    if (!bundle && loader && loader->isDone()) AbortLoad();
    Info("State: " + YesNo(loader && loader->isDone()));
    if (PrepareLoadAction()) {
        Info("Init load for next scene bundle: " + name());
        loader->LoadForNextScene();
    }
    return *this;
}

ManagedBundle& ManagedBundle::LoadAsync() {
    if (PrepareLoadAction()) {
        Info("Init Async load bundle: " + name());
        loader->LoadAsync();
    }
    return *this;
}

ManagedBundle& ManagedBundle::LoadOnZeroScene() {
    if (PrepareLoadAction()) {
        Info("Init Zero scene load bundle: " + name());
        loader->LoadOnZeroScene();
    }
    return *this;
}

void ManagedBundle::OnBundleLoaded(BundleRef arrived) {
    // The bundle already in memory stays as it was.
    if (!arrived) {
        Info("OnBundleLoaded is Null");
        return;
    }
    // Unload works on the member, so it must run before the new bundle is stored. eachLoad
    // follows, and its subscribers already find the new one in loadedBundle.
    Unload(true);
    bundle = arrived;
    eachLoad.Invoke(arrived);
    loader = nullptr;
    Info("Loaded in memory " + arrived->name());
}

// A bundle for all scenes is loaded straight away and makes no offer. One with a scene list also
// checks the present target scene, without waiting for a TryShow call. Such an entry must be owned
// by a shared_ptr, or shared_from_this throws.
void ManagedBundle::InitDependentLogic() {
    if (dependentAllScenes) {
        LoadForNextScene();
    } else if (!dependentScenesArray.empty()) {
        SceneLoaderBase::AddOffer(shared_from_this());
        if (IsDependent(SceneLoaderBase::GetTargetSceneName())) LoadForNextScene();
    }
}

bool ManagedBundle::IsNeedPrepareLoad() {
    if (dependentAllScenes || !awakePrepare || isLoaded()) return false;
    if (!unloadOnOtherScenes || dependentScenesArray.empty()) return true;
    // A bundle that is let go on other scenes is fetched ahead only when the cache lacks it.
    return !IsCached();
}

// Uses the offer call as a hook on the scene switch: it loads or unloads, and its answer is
// Skipped on every path.
OfferReply ManagedBundle::TryShow(const std::string& current_scene, const std::string& target_scene) {
    Info("Check '" + name() + "'bundle dependencies for scene " + target_scene);
    if (current_scene == target_scene) return OfferReply::Skipped;
    if (bundle && unloadOnOtherScenes && !IsDependent(target_scene)) Unload(false);
    if (!bundle && IsDependent(target_scene)) LoadForNextScene();
    return OfferReply::Skipped;
}

bool ManagedBundle::IsDependent(std::string_view scene) const {
    return std::ranges::find(dependentScenesArray, scene) != dependentScenesArray.end();
}

// The bundle, the loader and eachLoad are left out, being state of the running program. A renamed
// field must keep its key, spelling included, to match stored settings.
void ManagedBundle::Describe(Fields& fields) {
    fields("path", path)("versionFolder", versionFolder)("allowRestartAfterErrorAttemts",
                                                         allowRestartAfterErrorAttemts);
    fields("dependentScenesArray", dependentScenesArray)("dependentAllScenes", dependentAllScenes);
    fields("localized", localized)("awakePrepare", awakePrepare)("unloadOnOtherScenes", unloadOnOtherScenes);
}

} // namespace MOX
