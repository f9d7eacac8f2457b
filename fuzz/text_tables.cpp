// A text table as it is downloaded or cached: the first byte picks the format ("0" JSON, "1" XML, "2" CSV), the
// rest is the table.
#include "engine/core/data.h"
#include "framework/localization/csv_reader.h"
#include "framework/localization/localization_text.h"
#include "support.h"

using namespace MOX::Localization;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static constexpr MOX::TextFormat kFormats[] = {MOX::TextFormat::JsonSingleRoot, MOX::TextFormat::XmlSingleRoot,
                                                   MOX::TextFormat::Obsolete};
    const MOX::TextFormat format = kFormats[data[0] % std::size(kFormats)];
    const std::string_view content = fuzz::Bytes(data + 1, size - 1);

    std::shared_ptr<LocalizationText> table;
    try {
        if (LocalizationText::TryParse(content, format, table, "English"))
            for (const LocalTextData& entry : table->data) (*table)(entry.key, "-");
    } catch (const engine::DataError&) {
    }
    if (format == MOX::TextFormat::Obsolete)
        for (const CSVReader::Row& row : CSVReader::Read(content))
            for (const auto& [column, cell] : row) CSVReader::ToText(cell);
    return 0;
}
