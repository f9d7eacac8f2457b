#pragma once

#include <string>

namespace engine {

/// Hands the address to whatever the system opens it with. Warns when nothing does.
void OpenInBrowser(const std::string& url);

} // namespace engine
