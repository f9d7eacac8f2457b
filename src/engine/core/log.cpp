/*
 * Writes each log line to standard error, then passes it to the subscribed handlers; an exception
 * being handled can be turned into such a line.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/lasting.h"

namespace engine {
namespace {

struct Listeners {
    Event<LogLevel, std::string_view> written;
    bool running = false;
};

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    constexpr std::array kLabels{"info", "warning", "error", "exception"};
    std::fprintf(stderr, "[%s] %.*s\n", kLabels[std::size_t(level)], int(line.size()), line.data());

    Listeners& listeners = Lasting<Listeners>();
    // Without this, a listener that logs would call itself without end.
    if (listeners.running) return;
    listeners.running = true;
    listeners.written(level, line);
    listeners.running = false;
}

Event<LogLevel, std::string_view>& Log::Written() { return Lasting<Listeners>().written; }

void ReportCurrentException(std::string_view place) {
    try {
        // Rethrows to recover the exception's type, so a caller must be inside a catch block; with
        // nothing to rethrow the program terminates.
        throw;
    } catch (const std::exception& exception) {
        Log::Write(LogLevel::Exception, fmt::format("{}: {}", place, exception.what()));
    } catch (...) {
        Log::Write(LogLevel::Exception, fmt::format("{}: unknown exception", place));
    }
}

} // namespace engine
