/*
 * Loads voices and neutral sounds from content bundles and turns them into the sound sets of the
 * storage. Start asks for the main manifest; its arrival starts the neutral bundle and picks the
 * first language. A language request moves target_lang at once, but loaded_lang follows only when
 * the clips have been taken from the bundle, a slice per frame, and BufferClips has swapped them
 * in. Between the two, IsLanguageReady answers false and the old voices stay in language_sounds. A
 * failed first download falls back to the main language.
 */
#include "framework/localization/localization_bundles.h"

#include "framework/bundles/bundles_manager.h"
#include "framework/core/awake_static.h"
#include "framework/core/debug.h"
#include "framework/core/enums.h"
#include "framework/core/settings.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include <chrono>

namespace MOX::Localization {
namespace {

/// Of real time, per frame, for making clips.
constexpr std::chrono::microseconds kSlice{2000};

std::shared_ptr<ManagedBundle> Entry(int index) { return BundlesManager::GetBundle(index); }

bool WaitsForNetwork() {
    const Ref<BundlesSettingsData> settings = BundlesManager::settings();
    return settings && settings->wait_network_for_sounds;
}

// InitLanguage is overloaded, so its bare name does not say which one is meant; the type of this
// constant selects the one that takes a bundle.
constexpr void (LocalizationBundles::*kLanguageArrived)(BundleRef) = &LocalizationBundles::InitLanguage;

bool ManifestLoaded() { return MainManifest::GetState() == MainManifest::State::Loaded; }

} // namespace

void LocalizationBundles::Start() {
    // The callback holds a weak pointer, so waiting for the manifest does not keep a replaced
    // storage alive, and an answer that comes after its end is ignored.
    const std::weak_ptr<LocalizationBundles> self = weak_from_this();
    MainManifest::GetManifest(
        [self](const BundleManifest* manifest) {
            if (const auto storage = self.lock()) storage->InitMainManifest(manifest);
        },
        false);
}

void LocalizationBundles::InitMainManifest(const BundleManifest* manifest) {
    if (const std::shared_ptr<ManagedBundle> neutral = Entry(BundlesManager::nonLocalizedBundle)) {
        neutral->OnEachLoad(Handler<BundleRef>(this, &LocalizationBundles::InitNonLanguage));
        neutral->WaitNetworkReachable(WaitsForNetwork()).LoadOnZeroScene();
    }
    // The list has to be updated before InitLanguage, which asks Languages::IsAvailable about the
    // language it is given.
    MainManifest::UpdateAvailableLanguagesList(manifest);
    InitLanguage(Languages::GetOverrideLanguage(Languages::DetectLanguage(false)));
}

void LocalizationBundles::InitLanguage(Language required) {
    if (required == target_lang) return;
    const std::shared_ptr<ManagedBundle> voices = Entry(BundlesManager::localizedBundle);
    if (target_lang != Language::None && voices) voices->AbortLoad();
    const Language main = Languages::GetMainLanguage();
    if (ManifestLoaded() && !Languages::IsAvailable(required)) {
        // With voices already loaded, an unavailable language puts the target back to the loaded
        // one and tells the listeners. With none loaded, the main language is tried instead,
        // unless it is the very one that was asked for.
        if (loaded_lang != Language::None) {
            target_lang = loaded_lang;
            OnTargetChanged.Invoke(target_lang);
            return;
        }
        if (required == main) {
            MOXDebugExtensions::Error(MOXDebug::Localization, "Initialization language are skipped because " +
                                                                  Utils::EnumText(required) + " bundles not found.");
            return;
        }
        required = main;
    }
    target_lang = required;
    OnTargetChanged.Invoke(required);
    // Going back needs no download. With French loaded and German on its way, a request for French
    // aborts the German load above, sets the target to French and stops here, ready again at once.
    if (required == loaded_lang || !voices) return;
    const bool allow = ManifestLoaded() || main == target_lang;
    voices->PrepareLoader(voices->GetURL(target_lang));
    voices->OnNextLoad(Handler<BundleRef>(this, kLanguageArrived))
        .AllowRestartAfterError(allow)
        .AllowUpdateApp(allow)
        .WaitNetworkReachable(WaitsForNetwork())
        .LoadOnZeroScene();
}

Language LocalizationBundles::GetLoadedLang() const {
    // This names the language that was asked for, even while its voices are still downloading and
    // loaded_lang is another one.
    return target_lang == Language::None ? Languages::DetectLanguage(true) : target_lang;
}

void LocalizationBundles::InitLanguage(BundleRef bundle) {
    if (bundle) {
        LoadAudioAsync(true, weak_from_this()).Load(bundle);
        return;
    }
    const Ref<BundlesSettingsData> settings = BundlesManager::settings();
    if (settings && settings->debug_mode)
        MOXDebugExtensions::Warning(MOXDebug::Localization, "InitLanguage failure - AssetBundle is null!");
    // Voices from an earlier language stay in use after a failed download. The fallback below is
    // for a start without any.
    if (loaded_lang != Language::None) return;
    const Language main = Languages::GetMainLanguage();
    // The main language has nothing further to fall back on, so it is announced without voices,
    // which lets its texts load and its listeners go on. It is not saved as a choice.
    if (target_lang == main) {
        SetReadyLanguage(main, /*save=*/false);
    } else {
        // The failed download is still ending; the main language gets one of its own.
        if (const std::shared_ptr<ManagedBundle> voices = Entry(BundlesManager::localizedBundle)) voices->AbortLoad();
        // With no target, the call below skips its own AbortLoad, as on a first request.
        target_lang = Language::None;
        InitLanguage(main);
    }
}

void LocalizationBundles::InitNonLanguage(BundleRef bundle) {
    if (!bundle) {
        MOXDebugExtensions::Error(MOXDebug::Localization, "InitNonLanguage failure - AssetBundle is null!");
        return;
    }
    LoadAudioAsync(false, weak_from_this()).Load(bundle);
}

void LocalizationBundles::LanguageBundleFreeMemory() {
    // The set gives up its clips before their bundle is unloaded. target_lang is kept, so
    // GetLoadedLang goes on naming the same language.
    language_sounds.clear();
    if (const std::shared_ptr<ManagedBundle> voices = Entry(BundlesManager::localizedBundle)) voices->Unload(true);
    loaded_lang = Language::None;
}

std::string LocalizationBundles::GetLangBundlePath(Language lang) {
    const std::shared_ptr<ManagedBundle> voices = Entry(BundlesManager::localizedBundle);
    if (lang == Language::None || !voices) return {};
    return voices->path.Path(lang);
}

void LocalizationBundles::BufferClips(const std::vector<Ref<SoundClip>>& clips, bool localized) {
    SoundSet& set = localized ? language_sounds : nonlanguage_sounds;
    if (clips.empty()) {
        MOXDebugExtensions::Error(MOXDebug::Localization, std::string(localized ? "Localized" : "Non-Localized") +
                                                              " bundle holds no sound clips");
    } else {
        // The old sounds are dropped only here, when their replacements are at hand. A bundle
        // without clips leaves the set as it was.
        set.clear();
        for (const Ref<SoundClip>& clip : clips) AddSound(clip, set);
    }
    // This runs for an empty bundle too: the language still becomes ready, so nobody waits for
    // voices that will not come.
    if (localized) SetReadyLanguage(target_lang, /*save=*/true);
}

void LocalizationBundles::LoadAudioAsync::Load(const BundleRef& bundle) {
    // The callers use a temporary LoadAudioAsync that is gone when this call returns. TakeClips is
    // therefore static and takes its arguments by value, so that the coroutine owns all it needs
    // across frames.
    auto taking = std::make_shared<LoadableObject::LoadableEnumerator>(TakeClips(bundle, localized, handler),
                                                                       "clips of " + bundle->name());
    taking->LoadOnZeroScene();
}

Routine LocalizationBundles::LoadAudioAsync::TakeClips(BundleRef bundle, bool localized,
                                                       std::weak_ptr<LocalizationBundles> handler) {
    std::vector<Ref<SoundClip>> clips;
    using Watch = std::chrono::steady_clock;
    Watch::time_point sliceEnd = Watch::now() + kSlice;
    for (const std::string& name : bundle->ClipNames()) {
        if (const Ref<SoundClip> clip = bundle->LoadClip(name)) clips.push_back(clip);
        // The time is checked after a clip, so each frame takes at least one. With clips of 0.8
        // ms, the third ends at 2.4 ms, past the 2 ms slice, and the rest wait for the next frame.
        // The new slice is counted from the moment of resuming.
        if (Watch::now() > sliceEnd) {
            co_await NextFrame();
            sliceEnd = Watch::now() + kSlice;
        }
    }
    if (const auto storage = handler.lock()) storage->BufferClips(clips, localized);
}

void LocalizationBundlesStorage::Init() {
    AwakeStatic::Done(typeid(LocalizationBundlesStorage));
    if (!MOXSettings::settings().asset_bundle_storage_enabled) return;
    const auto storage = std::make_shared<LocalizationBundles>();
    // For None this calls the InitLanguage without arguments, which does nothing in this storage;
    // the first language is chosen when Start gets the manifest. Start also needs the shared
    // pointer made above, for weak_from_this.
    LocalizationManager::Initialize(storage, Language::None);
    storage->Start();
}

} // namespace MOX::Localization
