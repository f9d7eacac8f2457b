/*
 * Turns the content of a JSON, XML or CSV file into a list of keys and texts, and looks texts up
 * in it. TryParse picks a reader by format, and each reader builds a fresh table. A null table
 * means that nothing could be read, while an empty one counts as success, so callers who need
 * entries have to check for them.
 */
#include "framework/localization/localization_text.h"

#include "engine/scene/fields.h"
#include "engine/storage/json.h"
#include "engine/storage/xml.h"
#include "framework/core/debug.h"
#include "framework/localization/csv_reader.h"

namespace MOX::Localization {
namespace {

using Table = std::shared_ptr<LocalizationText>;

Table FromJson(std::string_view content) {
    return std::make_shared<LocalizationText>(ReadLeniently<LocalizationText>(ParseJson(content)));
}

Table FromXml(std::string_view content) {
    const XmlElement root = ParseXml(content);
    // Without this check, an unrelated XML document would pass as an empty table. A right root
    // with no data element still gives one.
    if (root.name != "LocalizationText") throw DataError("the root element is not LocalizationText");
    const Table table = std::make_shared<LocalizationText>();
    if (const XmlElement* data = root.Child("data"))
        for (const XmlElement& entry : data->children)
            if (entry.name == "String") table->data.push_back(ReadLeniently<LocalTextData>(entry.attributes));
    return table;
}

std::string TrimmedText(const CSVReader::Cell& cell) { return std::string(Trim(CSVReader::ToText(cell))); }

Table FromCsv(std::string_view content, std::string_view column) {
    const std::vector<CSVReader::Row> rows = CSVReader::Read(content);
    // Each row is looked up by column name, and the wanted column is the language's. If the first
    // row lacks it, the null result makes TryParse answer false.
    if (rows.empty() || !rows.front().contains(column)) return nullptr;
    const Table table = std::make_shared<LocalizationText>();
    for (const CSVReader::Row& row : rows) {
        const auto key = row.find("Keys"), text = row.find(column);
        // A row that lacks either cell is skipped, and the others are still read.
        if (key != row.end() && text != row.end())
            table->data.push_back({TrimmedText(key->second), TrimmedText(text->second)});
    }
    return table;
}

} // namespace

// These names are the ones used in the files, for JSON members and XML attributes alike, so
// renaming one here would leave the texts of existing files unread.
void LocalTextData::Describe(Fields& fields) { fields("key", key)("text", text); }

std::string LocalizationText::operator()(std::string_view key, std::string_view defVal) const {
    // The search goes through the list from the start, so its cost grows with the table, and of
    // two entries with one key the later is never found.
    if (const auto entry = std::ranges::find(data, key, &LocalTextData::key); entry != data.end()) return entry->text;
    if (!defVal.empty()) return std::string(defVal);
    MOXDebugExtensions::Error(MOXDebug::Localization, fmt::format("Text with key '{}'  does not exist .", key));
    return std::string(empty);
}

bool LocalizationText::TryParse(std::string_view content, TextFormat format, Table& result, std::string_view lang_key) {
    // The caller's pointer is cleared first, so neither a failed parse nor one that throws leaves
    // an older table in it.
    result = nullptr;
    switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot: result = FromJson(content); break;
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot: result = FromXml(content); break;
    case TextFormat::Obsolete: result = FromCsv(content, lang_key); break;
    case TextFormat::none: break;
    }
    return result != nullptr;
}

void LocalizationText::Describe(Fields& fields) { fields("data", data); }

} // namespace MOX::Localization
