/*
 * Compares, trims and splits text byte by byte. `Trim` and `Split` return views into the caller's
 * characters, which must outlive them.
 */
#include "engine/core/strings.h"

#include <algorithm>

namespace engine {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

} // namespace

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Given both ends, `equal` finds texts of different length unequal instead of reading past the
    // shorter.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Blank text gives an empty view at its end.
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> stretches;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        stretches.push_back(text.substr(0, end));
    // The rest after the last separator: "a,,b" gives "a", "" and "b", one stretch more than
    // separators.
    stretches.push_back(text);
    return stretches;
}

} // namespace engine
