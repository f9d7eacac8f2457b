#include "framework/localization/languages.h"

#include "device/android_bridge.h"
#include "device/device.h"
#include "engine/storage/settings_store.h"
#include "framework/core/debug.h"
#include "framework/core/enums.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/settings.h"
#include "framework/localization/localization_manager.h"

namespace MOX::Languages {

using device::Device;
using device::SystemLanguage;

namespace {

int IndexOf(const std::vector<Language>& list, Language lang) {
    const auto found = std::ranges::find(list, lang);
    return found == list.end() ? -1 : int(found - list.begin());
}

/// Android knows more languages by name than the device reports by number.
Language AskAndroid() {
    using namespace device;
    try {
        const AndroidObject locales = AndroidBridge::FindClass("java/util/Locale");
        const auto locale = AndroidCast<AndroidObject>(locales.Call("getDefault"));
        const auto name = AndroidCast<std::string>(locale.Call("getDisplayLanguage", {locales.Field("US")}));
        return Utils::ToEnum(name, Language::English);
    } catch (const std::exception&) {
        return Language::English;
    }
}

} // namespace

const std::vector<Language>& available_languages() { return MOXSettings::settings().available_languages; }

bool IsAvailable(Language lang) { return IndexOf(available_languages(), lang) >= 0; }

Language GetMainLanguage() {
    return available_languages().empty() || IsAvailable(Language::English) ? Language::English
                                                                           : available_languages().front();
}

int IndexOfLocalStorage(Language lang) {
    return lang == Language::None ? -1 : IndexOf(MOXSettings::settings().localized_local_storage, lang);
}

Language GetLanguage() { return LocalizationManager::GetLanguage(); }

std::string GetLanguageName() { return Utils::EnumText(GetLanguage()); }

Language GetNextLanguage() {
    const Language current = GetLanguage();
    const std::vector<Language>& offered = available_languages();
    const int index = IndexOf(offered, current);
    return index < 0 ? current : offered[std::size_t(index + 1) % offered.size()];
}

void SetLanguage(Language lang) {
    MOXDebugExtensions::Log(MOXDebug::Localization, "SetLanguage: " + Utils::EnumText(lang));
    LocalizationManager::SetLanguage(lang);
}

void SetLanguageByName(std::string_view name) {
    if (const auto lang = EnumFromName<Language>(name); lang && IsAvailable(*lang)) SetLanguage(*lang);
}

void SaveSetting(Language lang) {
    SettingsStore::SetInt(settings_lang_pref, int(lang));
    NextFrameCall::SavePrefs();
}

SafeEvent<Handler<Language>>& OnLangChange() { return LocalizationManager::OnLanguageLoaded(); }

Language DetectLanguage(bool checkAvailable) {
    const auto saved = Language(SettingsStore::GetInt(settings_lang_pref));
    if (saved != Language::None && IsAvailable(saved)) return saved;
    const Language spoken = GetSystemLanguage();
    if (!checkAvailable || IsAvailable(spoken)) return spoken;
    const Language understood = GetOverrideLanguage(spoken);
    return IsAvailable(understood) ? understood : GetMainLanguage();
}

Language GetOverrideLanguage(Language lang) {
    using enum Language;
    return lang == Belarusian || lang == Latvian || lang == Lithuanian || lang == Ukrainian ? Russian : lang;
}

Language GetOSLanguage() {
    const SystemLanguage reported = FinlterNotSupported(device::GetSystemLanguage());
    if (reported == SystemLanguage::Undetermined && Device::GetPlatform() == device::Platform::Android)
        return AskAndroid();
    return Language(reported); // the two lists share their numbers
}

Language GetSystemLanguage() {
    const Language lang = GetOSLanguage();
    MOXDebugExtensions::Log(MOXDebug::Localization, "Device language is " + Utils::EnumText(lang));
    return lang;
}

SystemLanguage FinlterNotSupported(SystemLanguage target) {
    switch (target) {
    case SystemLanguage::Catalan: return SystemLanguage::Spanish;
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional: return SystemLanguage::Chinese;
    default: return target;
    }
}

bool IsMuslim() {
    using enum Language;
    const Language lang = GetOSLanguage();
    return lang == Arabic || lang == Indonesian || lang == Turkish || lang == Kazakh;
}

} // namespace MOX::Languages
