#include "engine/core/hex_color.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    return Color::FromBytes(int(bits >> 24), int(bits >> 16 & 0xFF), int(bits >> 8 & 0xFF), int(bits & 0xFF));
}

} // namespace engine
