#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

} // namespace engine
