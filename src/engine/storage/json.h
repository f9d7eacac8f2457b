#pragma once

#include <string>
#include <string_view>

#include "engine/core/data.h"

namespace engine {

/// Throws `DataError` on malformed text, bytes that are not UTF-8 included, and on very deep nesting.
/// Of a key that stands twice the last value counts. `ReadValue` or `ReadLeniently` makes a plain object of the result.
Data ParseJson(std::string_view text);

/// On one line. Bytes that are not UTF-8 become the replacement character; a number that is not finite becomes null.
std::string WriteJson(const Data& data);

} // namespace engine
