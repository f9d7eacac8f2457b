/*
 * Serves sounds from the app's own resources, so a language change is finished within the call.
 * The neutral sounds are read once, on construction, and the voices again at each change of
 * language. Both go through LoadFolder, and SetReadyLanguage then has the texts loaded and tells
 * the listeners.
 */
#include "framework/localization/localization_resources.h"

#include "engine/assets/resources.h"
#include "framework/core/awake_static.h"
#include "framework/core/debug.h"
#include "framework/core/enums.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"

namespace MOX::Localization {

LocalizationResources::LocalizationResources() { nonlanguage_sounds = LoadFolder(nonlanguage_path); }

void LocalizationResources::InitLanguage() { InitLanguage(Languages::DetectLanguage(true)); }

void LocalizationResources::InitLanguage(Language lang) {
    if (lang == loaded_lang) return;
    const std::string name = Utils::EnumText(lang);
    if (!Languages::IsAvailable(lang)) {
        MOXDebugExtensions::Error(MOXDebug::Localization, "Language are not available for project " + name);
        // Listeners hear the language that is still in use, and the refused one is not saved. If
        // none has been loaded yet, SetReadyLanguage returns before announcing anything.
        SetReadyLanguage(loaded_lang, /*save=*/false);
        return;
    }
    MOXDebugExtensions::Log(MOXDebug::Localization, "Initialization resources for " + name);
    // French gives the folder Sounds/MultiLanguage/French/. The assignment replaces the whole set,
    // so no voice of the previous language is left behind.
    language_sounds = LoadFolder(fmt::format("{}{}/", multilanguage_path, name));
    SetReadyLanguage(lang, /*save=*/true);
}

LocalizationStorage::SoundSet LocalizationResources::LoadFolder(std::string_view folder) {
    SoundSet set;
    for (const Ref<SoundClip>& clip : Resources::LoadAll<SoundClip>(folder)) AddSound(clip, set);
    return set;
}

void InitLocalization::Init() {
    AwakeStatic::Done(typeid(InitLocalization));
    // LocalizationBundlesStorage::Init tests the same setting the other way round, so only one of
    // the two hooks installs a storage.
    if (!MOXSettings::settings().asset_bundle_storage_enabled)
        LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), Language::None);
}

} // namespace MOX::Localization
