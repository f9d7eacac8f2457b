/*
 * Loads the bundle settings, fetches the main manifest and drives the loading of the listed
 * bundles. At startup `StaticAwake` asks for the manifest; its answer initialises the entries, and
 * once scene 0 is unloaded they are loaded one after another. `MainManifest` keeps a copy of the
 * manifest and a state that decides whether a request is answered at once, joins a running load or
 * starts a new one. A forced update goes the same way, then reloads the loaded bundles and the
 * current scene.
 */
#include "framework/bundles/bundles_manager.h"

#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings_store.h"
#include "framework/core/awake_static.h"
#include "framework/core/debug.h"
#include "framework/core/enums.h"
#include "framework/core/hidden_menu_extension.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/settings.h"
#include "framework/core/settings_assets.h"
#include "framework/core/stored_values.h"
#include "framework/localization/languages.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/canvas_constructor.h"

namespace MOX {

using SceneManagement::SceneLoaderBase;

namespace {

struct Loaded {
    // Tells "not looked up yet" from "looked up, but there are none", so null settings do not
    // cause a new lookup on each call.
    bool initialised = false;
    Ref<BundlesSettingsData> settings;
};

Loaded& Current() {
    static Loaded loaded;
    return loaded;
}

std::vector<LoadManifestBundle::Callback>& Waiting(LoadManifestBundle& loader) { return loader.OnLoadDoneManifest; }

const BundleManifest* InstanceOrNull() { return MainManifest::instance ? &*MainManifest::instance : nullptr; }

} // namespace

void BundlesSettingsData::Describe(Fields& fields) {
    fields("manifest_state", manifest_state)("update_manifest_delay", update_manifest_delay);
    fields("debug_mode", debug_mode)("wait_network_for_sounds", wait_network_for_sounds);
    fields("global_bundle_storage_alernativePath", global_bundle_storage_alernativePath)("bundles", bundles);
}

Ref<BundlesSettingsData> BundlesManager::settings() {
    if (!Current().initialised) Init();
    return Current().settings;
}

void BundlesManager::Init() {
    Loaded& loaded = Current();
    // Marked as initialised before loading, so a call to `settings()` made meanwhile returns null
    // instead of entering `Init` again. Calling `Init` once more discards the settings and loads
    // them anew.
    loaded = {.initialised = true, .settings = nullptr};
    if (!MOXSettings::settings().asset_bundle_storage_enabled) return;
    loaded.settings = Resources::Load<BundlesSettingsData>(kSettingsResource);
    if (!loaded.settings)
        loaded.settings = Utils::CreateScriptableAsset<BundlesSettingsData>(
            "Assets/Resources/AssetBundlesSettings.asset", /*askCreateAsset=*/false);
    MOXDebugExtensions::SetEnabled(MOXDebug::AssetBundles, loaded.settings->debug_mode);
}

void BundlesManager::StaticAwake() {
    AwakeStatic::Done(typeid(BundlesManager));
    // Not forced, so the stored version is raised only when the update delay has passed.
    if (MOXSettings::AllowedAssetBundles()) MainManifest::GetManifest(&BundlesManager::PrepareLoaders, false);
}

void BundlesManager::Register() {
    using namespace Utility;
    HiddenMenuExtensions::Mark({HiddenMenuExtension::Utility, 0}, "MOX.BundlesManager", "AddReloadBundlesToHiddenMenu",
                               HiddenMenuFunction(std::in_place_index<std::size_t(HiddenMenuExtension::Utility)>,
                                                  &BundlesManager::AddReloadBundlesToHiddenMenu));
}

// Null for an index outside the list: with three bundles, -1 and 3 both give null. An entry in the
// list can be null too, so callers have to check in any case.
std::shared_ptr<ManagedBundle> BundlesManager::GetBundle(int index) {
    const Ref<BundlesSettingsData> loaded = settings();
    if (!loaded || index < 0 || index >= int(loaded->bundles.size())) return nullptr;
    return loaded->bundles[std::size_t(index)];
}

std::shared_ptr<ManagedBundle> BundlesManager::GetBundle(std::string_view postfix) {
    const Ref<BundlesSettingsData> loaded = settings();
    if (!loaded) return nullptr;
    for (const std::shared_ptr<ManagedBundle>& entry : loaded->bundles)
        if (entry && entry->path.postfix == postfix) return entry;
    return nullptr;
}

int BundlesManager::CountBundles() { return settings() ? int(settings()->bundles.size()) : 0; }

// The manifest is not used, so the entries are prepared even when none was found.
void BundlesManager::PrepareLoaders(const BundleManifest*) {
    if (!settings()) return;
    for (const std::shared_ptr<ManagedBundle>& entry : settings()->bundles)
        if (entry) entry->InitDependentLogic();
    Stage::SceneUnloaded() += Handler<const SceneInfo&>(&BundlesManager::ZeroSceneUnload);
}

void BundlesManager::ZeroSceneUnload(const SceneInfo& scene) {
    if (scene.buildIndex != 0) return;
    // Unsubscribes first, so a later unload of scene 0 does not start the chain again.
    Stage::SceneUnloaded() -= Handler<const SceneInfo&>(&BundlesManager::ZeroSceneUnload);
    PrepareNext(nullptr);
}

// Starts at most one load and returns; the load's callback comes back here for the next. If entry
// 1 of three needs no preparing, the first call starts 0, the callback skips 1 and starts 2, and
// the last one finds the index at 3 and ends.
void BundlesManager::PrepareNext(const BundleRef&) {
    while (prepareNowIndex < CountBundles()) {
        // The index moves on before the load starts, so even a callback that comes at once
        // continues with the following entry.
        const std::shared_ptr<ManagedBundle> entry = GetBundle(prepareNowIndex++);
        if (!entry || !entry->IsNeedPrepareLoad()) continue;
        entry->OnNextLoad(Handler<BundleRef>(&BundlesManager::PrepareNext)).LoadAsync();
        return;
    }
}

void BundlesManager::UpdateAndReloadAllBundles() {
    MainManifest::GetManifest(
        [](const BundleManifest* manifest) {
            // The language list is brought up to date before the scene is reloaded, so the new
            // scene sees it.
            MainManifest::UpdateAvailableLanguagesList(manifest);
            ReloadAllBundlesAndScene(manifest);
        },
        true);
}

void BundlesManager::ReloadAllBundlesAndScene(const BundleManifest* manifest) {
    // Without a manifest the bundles and the scene stay as they are.
    if (manifest) ReloadAllBundlesAndScene();
}

void BundlesManager::ReloadAllBundlesAndScene() {
    if (!settings()) return;
    for (const std::shared_ptr<ManagedBundle>& entry : settings()->bundles) {
        // Bundles that were not loaded are left alone; the reload does not fetch them.
        if (!entry || !entry->isLoaded()) continue;
        // Without the warning that unloading a bundle of all scenes gives.
        entry->bundle->Unload(false);
        entry->bundle = nullptr;
        entry->LoadForNextScene();
    }
    // Switching to the scene that is already current makes it the "next scene" the loads above
    // were requested for, so this has to come after the loop.
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetCurrentSceneName(), -1);
}

void BundlesManager::AddReloadBundlesToHiddenMenu(const Ref<UiRect>& parent) {
    CanvasConstructor::AddButton(parent, "Update bundles", Action([] { UpdateAndReloadAllBundles(); }));
}

// `completed` is registered before the load starts. For an index without a bundle it is not
// called.
void BundlesManager::LoadForNextScene(int index, Handler<BundleRef> completed) {
    if (const auto entry = GetBundle(index)) entry->OnNextLoad(std::move(completed)).LoadForNextScene();
}

void BundlesManager::LoadAsync(int index, Handler<BundleRef> completed) {
    if (const auto entry = GetBundle(index)) entry->OnNextLoad(std::move(completed)).LoadAsync();
}

LoadManifestBundle::LoadManifestBundle(std::string url) : LoadAssetBundle(std::move(url)) {
    AllowUpdateApp(false);
    AllowRestartAfterError(0);
    // The base class is named because `OnComplete` here is hidden by the overload that takes a
    // manifest callback.
    LoadAssetBundle::OnComplete(Handler<BundleRef>(this, &LoadManifestBundle::OnBundleLoadDone));
}

// The manifest lies under the same prefix as the localized bundle, or under the main project
// folder if there is no such bundle. It is named after the platform folder and has no language.
std::string LoadManifestBundle::GetMainManifestURL() {
    const std::shared_ptr<ManagedBundle> first = BundlesManager::GetBundle(BundlesManager::localizedBundle);
    const std::string platform = PathInfo::GetPlatformFolderName();
    const PathInfo manifestPath(first ? first->path.prefix : std::string(PathInfo::main_project_folder), platform);
    return manifestPath.Path(Language::None);
}

LoadManifestBundle& LoadManifestBundle::OnComplete(Callback callback) {
    OnLoadDoneManifest.push_back(std::move(callback));
    return *this;
}

void LoadManifestBundle::OnBundleLoadDone(BundleRef arrived) {
    std::optional<BundleManifest> manifest = arrived ? arrived->LoadManifest() : std::nullopt;
    if (arrived) {
        // The manifest is a copy, so the bundle can go as soon as the answers are out.
        NextFrameCall::Add(Action([arrived] { arrived->Unload(false); }));
    }
    // The list is moved out first: a callback added during the loop lands in a fresh list.
    // `BufferManifest` also drops the `MainManifest` reference to this loader on the way, so the
    // loop works on locals only.
    const std::vector<Callback> waiting = std::exchange(OnLoadDoneManifest, {});
    for (const Callback& callback : waiting)
        MOXDebugExtensions::Try(MOXDebug::AssetBundles, "Manifest answer",
                                [&] { callback(manifest ? &*manifest : nullptr); });
}

// Returns null when the answer was given during the call, otherwise the loader that will give it.
std::shared_ptr<LoadManifestBundle> MainManifest::GetManifest(LoadManifestBundle::Callback result_call,
                                                              bool force_up_version) {
    if (!result_call) throw std::invalid_argument("resul_call");
    // A manifest that was not found is remembered like a loaded one, so only a forced request
    // tries again. After `Unload` the state matches neither, and the request goes on to load.
    if (!force_up_version && (manifest_state == State::Loaded || manifest_state == State::NotFound)) {
        result_call(InstanceOrNull());
        return nullptr;
    }
    // Joins the load under way. `force_up_version` has no effect here, because the version of that
    // load is already set.
    if (loader) {
        Waiting(*loader).push_back(std::move(result_call));
        return loader;
    }
    // Also ensures that `loaded` below is not null.
    if (!IsEnabledManifestLogic()) {
        manifest_state = State::NotFound;
        result_call(nullptr);
        return nullptr;
    }
    const Ref<BundlesSettingsData> loaded = BundlesManager::settings();
    int version = SettingsStore::GetInt(lastManifestCachePref, 0) % kCounterCycle;
    const int delay = loaded->update_manifest_delay;
    // A delay of zero or less makes every check due, and the timer is not consulted.
    const bool due = delay <= 0 || Utils::HasTimePassed(timeCheckManifestPref, delay, /*defVal=*/true);
    // Offline the number stays the same, even when forced. A state of `Unloaded` does not raise it
    // either, unless forced.
    if (Network::IsReachable() && (force_up_version || (manifest_state == State::Empty && due))) {
        ++version;
        SettingsStore::SetInt(lastManifestCachePref, version);
        if (delay > 0) Utils::SetCurrentTimeToPref(timeCheckManifestPref);
    }
    manifest_state = State::Empty;
    loader = std::make_shared<LoadManifestBundle>(LoadManifestBundle::GetMainManifestURL());
    // The order matters: `BufferManifest` runs first, so the caller's callback already finds the
    // instance, the state and a cleared `loader`, and may call `GetManifest` again.
    loader->OnComplete(&MainManifest::BufferManifest).OnComplete(std::move(result_call));
    // Adding 1 keeps a counter of 0 from wiping out the global version. With a global version of 3
    // and a stored counter of 0, the request uses 3 * 1 = 3, or 3 * 2 = 6 once the counter is
    // raised.
    loader->SetVersion(MOXSettings::settings().global_assets_version() * std::uint32_t(version + 1));
    loader->AllowUpdateApp(false).AllowRestartAfterError(0).SetWaitNetworkReachable(loaded->wait_network_for_sounds);
    // `BufferManifest` clears `loader` when the answer comes, so a separate pointer holds the
    // object through the start and for the return.
    const std::shared_ptr<LoadManifestBundle> started = loader;
    started->LoadOnZeroScene();
    return started;
}

bool MainManifest::IsEnabledManifestLogic() {
    const Ref<BundlesSettingsData> loaded = BundlesManager::settings();
    return MOXSettings::settings().asset_bundle_storage_enabled && loaded && !loaded->Has(ManifestLogic::Disabled);
}

void MainManifest::UpdateAvailableLanguagesList(const BundleManifest* manifest) {
    const Ref<BundlesSettingsData> loaded = BundlesManager::settings();
    // In the editor, or without the language check in the settings, the configured list stays
    // untouched.
    if (!manifest || !loaded || !loaded->Has(ManifestLogic::CheckLanguages) || Utils::isEditor()) return;
    if (std::optional<std::vector<Language>> languages = GetAvailableInManifes(manifest, nullptr))
        MOXSettings::settings().available_languages = std::move(*languages);
}

// Starts with the locally stored languages and adds those that the bundle names yield. Null as the
// result means there was no manifest, unlike a list to which nothing was added.
std::optional<std::vector<Language>>
MainManifest::GetAvailableInManifes(const BundleManifest* manifest, std::vector<std::string>* not_localized_result) {
    if (!manifest) {
        if (device::Device::IsDebugBuild())
            Log::Warning("Main Asset Bundle Manifest are not found and added available languages skipped.\nAsset "
                         "Bundle with main Manifest must be placed: " +
                         LoadManifestBundle::GetMainManifestURL());
        return std::nullopt;
    }
    std::vector<Language> languages = MOXSettings::settings().localized_local_storage;
    const std::shared_ptr<ManagedBundle> first = BundlesManager::GetBundle(BundlesManager::localizedBundle);
    const std::size_t cut = first ? first->path.postfix.size() : 0;
    for (const std::string& name : manifest->GetAllAssetBundles()) {
        // Cuts as many characters off the end as the postfix has. With a postfix of ".voice",
        // "english.voice" leaves "english" to be matched against the languages. A name no longer
        // than the postfix counts as not localized.
        const Language lang = name.size() > cut
                                  ? Utils::ToEnum(std::string_view(name).substr(0, name.size() - cut), Language::None)
                                  : Language::None;
        if (lang == Language::None) {
            if (not_localized_result) not_localized_result->push_back(name);
        } else if (std::ranges::count(languages, lang) == 0) {
            languages.push_back(lang);
        }
    }
    return languages;
}

// Copies the manifest, since the pointer does not outlive the callback. Clearing `loader` ends the
// time in which other requests can join.
void MainManifest::BufferManifest(const BundleManifest* manifest) {
    instance = manifest ? std::optional(*manifest) : std::nullopt;
    manifest_state = manifest ? State::Loaded : State::NotFound;
    loader = nullptr;
}

// Frees the copy. An unforced request afterwards loads again with the same version number, whereas
// after `Reset` the delay check may raise it.
void MainManifest::Unload() {
    instance.reset();
    manifest_state = State::Unloaded;
}

void MainManifest::Reset() {
    instance.reset();
    manifest_state = State::Empty;
    // Only this reference is dropped; a load that others still hold is not cancelled here.
    loader = nullptr;
}

} // namespace MOX
