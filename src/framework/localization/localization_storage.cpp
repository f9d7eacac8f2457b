/*
 * Holds what both kinds of storage share: lookup by lower-case name, filling a set, and the step
 * that makes a language current. Derived classes fill the sets and then call SetReadyLanguage,
 * which starts the text load and raises the event.
 */
#include "framework/localization/localization_storage.h"

#include "engine/core/lasting.h"
#include "framework/core/debug.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"

namespace MOX::Localization {
namespace {

// A type of its own gives this event its own Lasting object, apart from any other event with the
// same handler type.
struct LanguageLoaded : SafeEvent<Handler<Language>> {};

bool Find(const LocalizationStorage::SoundSet& set, std::string_view name, Ref<SoundClip>& clip) {
    const auto found = set.find(ToLower(name));
    // The caller's clip is overwritten on a miss as well, so it never keeps a value from an
    // earlier lookup.
    clip = found == set.end() ? nullptr : found->second;
    return found != set.end();
}

} // namespace

SafeEvent<Handler<Language>>& LocalizationStorage::OnLanguageLoaded() { return Lasting<LanguageLoaded>(); }

Language LocalizationStorage::GetLoadedLang() const {
    return loaded_lang == Language::None ? Languages::DetectLanguage(false) : loaded_lang;
}

bool LocalizationStorage::TryGetSoundLang(std::string_view name, Ref<SoundClip>& clip) const {
    return Find(language_sounds, name, clip);
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, Ref<SoundClip>& clip) const {
    // The set is searched first; the test for emptiness only turns a miss into a silent one.
    return Find(nonlanguage_sounds, name, clip) || nonlanguage_sounds.empty();
}

void LocalizationStorage::AddSound(const Ref<SoundClip>& clip, SoundSet& set) {
    if (set.emplace(ToLower(clip->Name()), clip).second) return;
    MOXDebugExtensions::Exception(MOXDebug::Localization, "Can't add sound [" + clip->Name() + "]",
                                  std::invalid_argument("There already is a sound of that name."));
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
    // The language is set before the event is raised, so a listener that asks for it already gets
    // the new one.
    loaded_lang = lang;
    if (lang == Language::None) return;
    LocalizationManager::InitLanguageText(lang);
    if (save) Languages::SaveSetting(lang);
    OnLanguageLoaded().Invoke(lang);
}

} // namespace MOX::Localization
