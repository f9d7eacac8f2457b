/*
 * Gives the game one static entry to sounds, texts and the current language. The storage and the
 * text table live in a single State object reached through Lasting, and both are null at first, so
 * each lookup copes with being called early. Language changes go to the storage; when it has a
 * language ready, it calls back into InitLanguageText, whose loader ends in ResultLoadTextHandler.
 * The old table stays in use until that handler installs the next one.
 */
#include "framework/localization/localization_manager.h"

#include "engine/core/lasting.h"
#include "framework/core/debug.h"
#include "framework/core/enums.h"
#include "framework/localization/languages.h"
#include "framework/localization/loadable_lang_text.h"

namespace MOX::Localization {
namespace {

struct State {
    std::shared_ptr<LocalizationStorage> storage;
    std::shared_ptr<LocalizationText> table;
};

void Error(std::string_view message) { MOXDebugExtensions::Error(MOXDebug::Localization, message); }

void TooEarly(std::string_view attempt, std::string_view name) {
    Error(fmt::format("You try to {} [{}] early. {}", attempt, name, LocalizationManager::earlyTryMessage));
}

bool HasTextTables() { return MOXSettings::settings().locale_text_format != TextFormat::none; }

} // namespace

void LocalizationManager::Initialize(const std::shared_ptr<LocalizationStorage>& storage, Language target) {
    // The storage is installed before it is asked for a language, because it may announce one
    // during that call, and listeners then look up sounds through this class. A null storage just
    // removes the current one.
    Lasting<State>().storage = storage;
    if (!storage) return;
    if (target == Language::None)
        storage->InitLanguage();
    else
        storage->InitLanguage(target);
}

std::shared_ptr<LocalizationStorage> LocalizationManager::storage() { return Lasting<State>().storage; }

void LocalizationManager::storage(std::shared_ptr<LocalizationStorage> value) {
    Lasting<State>().storage = std::move(value);
}

Language LocalizationManager::GetLanguage() {
    return storage() ? storage()->GetLoadedLang() : Languages::DetectLanguage(false);
}

void LocalizationManager::SetLanguage(Language lang) {
    if (storage())
        storage()->InitLanguage(lang);
    else
        TooEarly("set the language", Utils::EnumText(lang));
}

Ref<SoundClip> LocalizationManager::GetSound(std::string_view name) {
    Ref<SoundClip> clip;
    // The language's own sounds go first, so a voiced clip hides a neutral one of the same name.
    // While the neutral set is empty, its lookup answers true with a null clip; the result is then
    // null, but no error is logged.
    if (!storage())
        TooEarly("get the sound", name);
    else if (!storage()->TryGetSoundLang(name, clip) && !storage()->TryGetSoundNonLang(name, clip))
        Error(fmt::format("Sound [{}] not found!", name));
    return clip;
}

void LocalizationManager::AddSound(const Ref<SoundClip>& clip, bool multilanguage) {
    if (!clip)
        Error("You try to add a missing sound.");
    else if (!storage())
        TooEarly("add the sound", clip->Name());
    else
        LocalizationStorage::AddSound(clip, multilanguage ? storage()->language_sounds : storage()->nonlanguage_sounds);
}

std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue) {
    // The table handles a missing key itself. A caller that gives no default passes the marker
    // #### as one, so it gets that back without an error.
    if (const auto table = localization_text()) return (*table)(key, defValue);
    // Having no table is an error only in a game that is set up to have them; otherwise the
    // default is the normal answer.
    if (HasTextTables()) TooEarly("get the string", key);
    return std::string(defValue);
}

std::shared_ptr<LocalizationText> LocalizationManager::localization_text() { return Lasting<State>().table; }

void LocalizationManager::localization_text(std::shared_ptr<LocalizationText> value) {
    Lasting<State>().table = std::move(value);
}

Language LocalizationManager::loaded_text_lang() {
    return localization_text() ? localization_text()->loaded_lang : Language::None;
}

void LocalizationManager::InitLanguageText(Language lang) {
    // The table is tested as well as its language, since loaded_text_lang answers None both for no
    // table and for one without a language.
    if (!HasTextTables() || (localization_text() && loaded_text_lang() == lang)) return;
    const MOXSettingsData& settings = MOXSettings::settings();
    std::make_shared<LoadableLangText>(settings.localized_text_path, settings.locale_text_format,
                                       &ResultLoadTextHandler, lang)
        ->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully,
                                                Language lang) {
    if (successfully && result) {
        // The language is not in the file, so it is set here, before the table can be seen by
        // others. InitLanguageText relies on it to skip a repeated request.
        result->loaded_lang = lang;
        localization_text(std::move(result));
        return;
    }
    // The fallback cannot loop. If French fails and English is the main language, English is
    // requested; if that fails too, lang equals main and only the warning is left. When the main
    // table is already installed, the request returns at once and the table stays.
    if (const Language main = Languages::GetMainLanguage(); lang != main) InitLanguageText(main);
    MOXDebugExtensions::Warning(MOXDebug::Localization, "Text file for " + Utils::EnumText(lang) + " not found !");
}

// This doubles as the test for a supported format: LoadableLangText refuses one whose extension is
// empty.
std::string_view LocalizationManager::FileExtension(TextFormat format) {
    switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot: return ".json";
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot: return ".xml";
    default: return {};
    }
}

} // namespace MOX::Localization
