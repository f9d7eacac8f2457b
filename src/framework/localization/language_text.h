#pragma once

#include "engine/scene/component.h"
#include "framework/core/mox.h"
#include "framework/localization/language.h"

namespace MOX::Localization {

/// Keeps the `Text` on its object in the current language while it is enabled.
class TranslatedLabel : public Component {
public:
    void Refresh(Language lang);

    void WhenLoaded() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    virtual std::string Translate(const std::string& shown) = 0;
};

/// Marks a text field that holds a key of the text tables.
using LocalizedTextKeyAttribute = std::string;

/// Shows the table's text for a key.
class LanguageTextKey : public TranslatedLabel {
public:
    LocalizedTextKeyAttribute text_key;
    /// For a table that lacks the key. Left empty, it becomes the text that the scene was designed with.
    std::string defaultValue;

    void Describe(Fields& fields) override;

private:
    std::string Translate(const std::string& shown) override;
};

/// Shows the table's text for one of a fixed list of keys.
class [[deprecated("Use LanguageTextKey")]] LanguageText : public TranslatedLabel {
public:
    enum class AliasNames { play_btn };

    AliasNames alias = AliasNames::play_btn;

    void Describe(Fields& fields) override;

private:
    std::string Translate(const std::string& shown) override;
};

} // namespace MOX::Localization
