#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "framework/bundles/load_asset_bundle.h"
#include "framework/bundles/managed_bundle.h"

namespace engine {

/// An entry that is shared, read and written as the record it points to.
template <class T>
    requires requires(T record, Fields fields) { record.Describe(fields); }
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& record, const Data& data, const Scope& scope) {
        if (!record) record = std::make_shared<T>();
        Codec<T>::Read(*record, data, scope);
    }
    static Data Write(const std::shared_ptr<T>& record) { return record ? Codec<T>::Write(*record) : Data(); }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const Counterparts& copies) {
        to = from ? std::make_shared<T>() : nullptr;
        if (from) Codec<T>::Copy(*to, *from, copies);
    }
};

} // namespace engine

namespace MOX {

/// What the main manifest is used for. `Disabled` switches it off, whatever else is set.
enum class ManifestLogic : std::uint8_t { Disabled = 1, CheckLanguages = 2, CheckHashVersion = 4, CheckAll = 6 };

struct BundleManifestStateExtension {
    /// Every bit of `valid` is set in `current`.
    static bool HasState(ManifestLogic current, ManifestLogic valid) {
        return (std::uint8_t(current) & std::uint8_t(valid)) == std::uint8_t(valid);
    }
};

/// The settings of the content bundles, from the resource "AssetBundlesSettings".
class BundlesSettingsData : public Asset {
public:
    ManifestLogic manifest_state = ManifestLogic::Disabled;
    /// In days; 0 or less refreshes at every start.
    int update_manifest_delay = 7;
    bool debug_mode = false;
    bool wait_network_for_sounds = false;
    /// Takes the place of the project's storage root after the first failed request.
    std::string global_bundle_storage_alernativePath;
    /// Entry 0 is the language bundle, entry 1 the one of no language.
    std::vector<std::shared_ptr<ManagedBundle>> bundles{
        std::make_shared<ManagedBundle>(PathInfo(PathInfo::main_project_folder, ".locale"), true),
        std::make_shared<ManagedBundle>(PathInfo(PathInfo::main_project_folder, "nonlanguage.locale"), false)};

    bool Has(ManifestLogic logic) const { return BundleManifestStateExtension::HasState(manifest_state, logic); }
    void Describe(Fields& fields) override;
};

/// The bundle machinery: started when the zero scene has loaded, it fetches ahead after it, and reloads all.
class BundlesManager {
public:
    static constexpr int localizedBundle = 0, nonLocalizedBundle = 1;
    static constexpr std::string_view kSettingsResource = "AssetBundlesSettings";

    /// Null while bundles are off.
    static Ref<BundlesSettingsData> settings();
    static void Init();
    static void StaticAwake();
    /// Marks the testers' menu button.
    static void Register();

    static std::shared_ptr<ManagedBundle> GetBundle(int index);
    static std::shared_ptr<ManagedBundle> GetBundle(std::string_view postfix);
    static int CountBundles();
    static void PrepareLoaders(const BundleManifest* manifest);
    static void ZeroSceneUnload(const SceneInfo& scene);
    static void PrepareNext(const BundleRef& ignored);
    static void UpdateAndReloadAllBundles();
    static void ReloadAllBundlesAndScene(const BundleManifest* manifest);
    static void ReloadAllBundlesAndScene();
    static void AddReloadBundlesToHiddenMenu(const Ref<UiRect>& parent);
    static void LoadForNextScene(int index, Handler<BundleRef> completed);
    static void LoadAsync(int index, Handler<BundleRef> completed);

    static inline int prepareNowIndex = 0;
};

/// Downloads the main manifest: a bundle that holds the list of all bundles with their hashes.
class LoadManifestBundle : public LoadAssetBundle {
public:
    using Callback = std::function<void(const BundleManifest*)>;

    LoadManifestBundle() : LoadManifestBundle(GetMainManifestURL()) {}
    explicit LoadManifestBundle(std::string url);

    static std::string GetMainManifestURL();
    LoadManifestBundle& OnComplete(Callback callback);
    void OnBundleLoadDone(BundleRef arrived);

    std::vector<Callback> OnLoadDoneManifest;
};

/// The platform's main manifest, and when it is fetched anew.
class MainManifest {
public:
    static constexpr std::string_view timeCheckManifestPref = "MainManifestLastTime";
    static constexpr std::string_view lastManifestCachePref = "MainManifestCacheVersion";
    static constexpr int kCounterCycle = 15;
    enum class State : std::uint8_t { Empty = 0, Unloaded = 1, Loaded = 2, NotFound = 3 };

    /// One answer, kept to be given the manifest later.
    struct CallResult {
        LoadManifestBundle::Callback callback;
        void Call() const {
            if (callback) callback(instance ? &*instance : nullptr);
        }
    };

    /// Null when answered at once. Throws `std::invalid_argument` for an empty callback.
    static std::shared_ptr<LoadManifestBundle> GetManifest(LoadManifestBundle::Callback result_call,
                                                           bool force_up_version);
    static State GetState() { return manifest_state; }
    static bool IsEnabledManifestLogic();
    static void UpdateAvailableLanguagesList(const BundleManifest* manifest);
    /// Null without a manifest.
    static std::optional<std::vector<Language>> GetAvailableInManifes(const BundleManifest* manifest,
                                                                      std::vector<std::string>* not_localized_result);
    static void BufferManifest(const BundleManifest* manifest);
    static void Unload();
    /// Forgets all, for tests.
    static void Reset();

    static inline std::optional<BundleManifest> instance;
    static inline State manifest_state = State::Empty;
    static inline std::shared_ptr<LoadManifestBundle> loader;
};

} // namespace MOX
