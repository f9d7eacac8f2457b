#pragma once

#include <map>

#include "engine/core/data.h"

namespace packer {

using Variables = std::map<std::string, engine::Data, std::less<>>;

/// Fills in `$name` and `$(expression)` throughout, keys included. A value that is just `$name` becomes whatever the
/// variable holds, even a list or a map. Throws `DataError` at the value that is wrong.
engine::Data Substitute(const engine::Data& data, const Variables& variables);

} // namespace packer
