#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// Lines go to standard error, and to the listeners. Main thread only.
class Log {
public:
    static void Write(LogLevel level, std::string_view line);

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Exception(const std::exception& exception) { Write(LogLevel::Exception, exception.what()); }

    /// Hears every line, except those that a listener writes itself.
    static Event<LogLevel, std::string_view>& Written();
};

} // namespace engine
