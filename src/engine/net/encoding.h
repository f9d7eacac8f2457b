#pragma once

#include <string>
#include <string_view>

namespace engine {

/// For one part of an address: every byte but letters, digits and "-._~" becomes "%XX".
std::string EscapeForUrl(std::string_view text);

/// The MD5 digest as 32 lower-case hexadecimal digits. It names things; it protects nothing.
std::string Md5Hex(std::string_view bytes);

} // namespace engine
