#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace MOX::Localization {

/// Reads comma-separated values whose first line names the columns.
class CSVReader {
public:
    using Cell = std::variant<int, float, std::string>;
    /// By column name. The columns that a short line does not reach are absent.
    using Row = std::map<std::string, Cell, std::less<>>;

    /// The grammar of cells and lines as regular expressions, for tools that write tables. The reader follows it in
    /// one pass: a matcher needs quadratic time and a deep stack for a long line.
    static constexpr std::string_view SPLIT_RE = R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re";
    static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";

    /// Lines whose first cell is empty are skipped. Numbers are read the same way on every device.
    static std::vector<Row> Read(std::string_view data);
    static std::string ToText(const Cell& cell);
};

} // namespace MOX::Localization
