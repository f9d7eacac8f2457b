#include "framework/localization/language_text.h"

#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"

namespace MOX::Localization {

void TranslatedLabel::Refresh(Language) {
    const Ref<Text> label = GetComponent<Text>();
    label->text = Translate(label->text);
}

void TranslatedLabel::WhenLoaded() {
    if (!GetComponent<Text>()) throw DataError(Self()->Path() + " has no Text to translate");
}

void TranslatedLabel::WhenEnabled() {
    Refresh(Language::None);
    LocalizationManager::OnLanguageLoaded() += {this, &TranslatedLabel::Refresh};
}

void TranslatedLabel::WhenDisabled() { LocalizationManager::OnLanguageLoaded() -= {this, &TranslatedLabel::Refresh}; }

void LanguageTextKey::Describe(Fields& fields) { fields("text_key", text_key)("defaultValue", defaultValue); }

std::string LanguageTextKey::Translate(const std::string& shown) {
    if (defaultValue.empty()) defaultValue = shown;
    return LocalizationManager::GetString(text_key, defaultValue);
}

void LanguageText::Describe(Fields& fields) { fields("alias", alias); }

std::string LanguageText::Translate(const std::string&) { return LocalizationManager::GetString(EnumName(alias)); }

} // namespace MOX::Localization
