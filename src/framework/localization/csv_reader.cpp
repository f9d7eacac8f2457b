#include "framework/localization/csv_reader.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace MOX::Localization {

using namespace engine;

namespace {

using Cells = std::vector<std::string_view>;

/// A break of two characters leaves a blank line between them, which is skipped like any other.
std::string_view TakeLine(std::string_view& data) {
    const std::string_view line = data.substr(0, data.find_first_of("\r\n"));
    data.remove_prefix(std::min(line.size() + 1, data.size()));
    return line;
}

/// A comma is outside the quotes when an even number of them follows it.
Cells SplitCells(std::string_view line) {
    Cells cells;
    auto quotesAhead = std::ranges::count(line, '"');
    std::size_t start = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') --quotesAhead;
        if (line[at] != ',' || quotesAhead % 2 != 0) continue;
        cells.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

std::string Unquoted(std::string_view cell) {
    while (cell.starts_with('"')) cell.remove_prefix(1);
    while (cell.ends_with('"')) cell.remove_suffix(1);
    std::string text(cell);
    std::erase(text, '\\');
    return text;
}

CSVReader::Cell ReadCell(std::string_view cell) {
    std::string text = Unquoted(cell);
    if (const auto whole = ParseNumber<int>(Trim(text))) return *whole;
    // "Nan" and "Infinity" are words here.
    if (const auto number = ParseNumber<float>(Trim(text)); number && std::isfinite(*number)) return *number;
    return text;
}

CSVReader::Row ReadRow(const Cells& header, const Cells& cells) {
    CSVReader::Row row;
    for (std::size_t i = 0; i < std::min(header.size(), cells.size()); ++i)
        row[std::string(header[i])] = ReadCell(cells[i]);
    return row;
}

} // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data) {
    const Cells header = SplitCells(TakeLine(data));
    std::vector<Row> rows;
    while (!data.empty())
        if (const Cells cells = SplitCells(TakeLine(data)); !cells.front().empty())
            rows.push_back(ReadRow(header, cells));
    return rows;
}

std::string CSVReader::ToText(const Cell& cell) {
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, cell);
}

} // namespace MOX::Localization
