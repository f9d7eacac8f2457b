#pragma once

#include <string>

namespace engine {

/// The system's clipboard; without a window, one of the process's own.
class Clipboard {
public:
    static void SetText(const std::string& text);
    static std::string Text();
};

} // namespace engine
