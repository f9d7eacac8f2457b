#pragma once

#include <memory>

#include "framework/localization/localization_storage.h"
#include "framework/localization/localization_text.h"

namespace MOX::Localization {

/// The way to the current language, its texts by key and its sounds by name.
class LocalizationManager {
public:
    static constexpr std::string_view earlyTryMessage =
        "Resources are still being analyzed. Everything should be ready during the transition from the "
        "initialization scene.";

    /// Installs the storage, which then loads `target`; for `None`, the language that it detects.
    static void Initialize(const std::shared_ptr<LocalizationStorage>& storage, Language target);
    /// Null until a start-up hook has installed one.
    static std::shared_ptr<LocalizationStorage> storage();
    static void storage(std::shared_ptr<LocalizationStorage> value);

    static Language GetLanguage();
    static void SetLanguage(Language lang);
    static SafeEvent<Handler<Language>>& OnLanguageLoaded() { return LocalizationStorage::OnLanguageLoaded(); }

    /// Of the current language, or else of no language; letter case does not count. Empty when there is none.
    static Ref<SoundClip> GetSound(std::string_view name);
    static void AddSound(const Ref<SoundClip>& clip, bool multilanguage);

    static std::string GetString(std::string_view key, std::string_view defValue = LocalizationText::empty);
    /// Null until the first table has loaded.
    static std::shared_ptr<LocalizationText> localization_text();
    static void localization_text(std::shared_ptr<LocalizationText> value);
    static Language loaded_text_lang();

    /// Asks for a language's table; the next scene switch waits for it.
    static void InitLanguageText(Language lang);
    /// Installs a table that has loaded. For one that has not, the main language's stands in.
    static void ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully, Language lang);
    /// Empty for a format that cannot be loaded.
    static std::string_view FileExtension(TextFormat format);
};

/// The older way to a sound.
class LanguageAudio {
public:
    static Ref<SoundClip> GetSoundByName(std::string_view name, bool /*multilanguage*/) {
        return LocalizationManager::GetSound(name);
    }
};

} // namespace MOX::Localization

namespace MOX {

using Localization::LocalizationManager;

} // namespace MOX
