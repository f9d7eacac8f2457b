#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/settings.h"

namespace MOX::Localization {

/// One entry of a text table.
struct LocalTextData {
    std::string key, text;

    void Describe(Fields& fields);
};

/// The texts of one language.
class LocalizationText {
public:
    /// Stands in for a missing text.
    static constexpr std::string_view empty = "####";

    /// In file order.
    std::vector<LocalTextData> data;
    /// Not part of the file.
    Language loaded_lang = Language::None;

    /// The first text with that key; else `defVal`; else, with an error, `empty`.
    std::string operator()(std::string_view key, std::string_view defVal) const;

    /// `lang_key` names the column of a CSV table. Malformed JSON or XML throws `DataError`.
    static bool TryParse(std::string_view content, TextFormat format, std::shared_ptr<LocalizationText>& result,
                         std::string_view lang_key);

    void Describe(Fields& fields);
};

} // namespace MOX::Localization
