#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The whole file. Throws `std::system_error`, naming the path.
std::string ReadFile(const std::string& path);
/// Makes the folders on the way. Throws `std::system_error`, naming the path.
void WriteFile(const std::string& path, std::string_view bytes);

} // namespace engine
