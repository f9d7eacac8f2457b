#pragma once

#include "engine/core/data.h"

namespace engine {

/// Every value knows its line in `file`; a value in a map has the line of its key. Scalars stay texts until they are
/// read. Throws `DataError` on malformed text and on a key that stands twice.
Data ParseYaml(const std::string& text, std::string_view file);

} // namespace engine
