#pragma once

#include <string>
#include <vector>

#include "device/system_language.h"
#include "framework/core/safe_event.h"
#include "framework/localization/language.h"

/// Which languages the project offers, which one the device speaks, and which one the player chose.
namespace MOX::Languages {

inline constexpr std::string_view settings_lang_pref = "CurrentLanguage";

/// The settings' live list, which a content manifest may replace.
const std::vector<Language>& available_languages();
bool IsAvailable(Language lang);
/// English, unless the project offers only others.
Language GetMainLanguage();
/// Among the languages whose content ships inside the app; -1 for any other.
int IndexOfLocalStorage(Language lang);
inline bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }

Language GetLanguage();
std::string GetLanguageName();
/// The offered language after the current one, going round.
Language GetNextLanguage();
void SetLanguage(Language lang);
/// Only the exact name of an offered language has an effect.
void SetLanguageByName(std::string_view name);
/// Remembers it as the player's choice.
void SaveSetting(Language lang);
/// The same event as `LocalizationManager::OnLanguageLoaded`.
SafeEvent<Handler<Language>>& OnLangChange();

/// The player's choice if it is still offered; else the device's language or, with the check, the nearest on offer.
Language DetectLanguage(bool checkAvailable);
/// The language that speakers of `lang` most likely understand too.
Language GetOverrideLanguage(Language lang);
/// May be a number that no language has.
Language GetOSLanguage();
/// `GetOSLanguage`, logged.
Language GetSystemLanguage();
/// Folds the device languages that have no content of their own into their neighbours.
device::SystemLanguage FinlterNotSupported(device::SystemLanguage target);
bool IsMuslim();

} // namespace MOX::Languages
