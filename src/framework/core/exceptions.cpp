/*
 * Reports failures with the place that caught them in front, whatever type was thrown.
 * `LogCurrentException` rethrows the current exception to learn its type: standard ones are
 * wrapped in a `CatchedException` and logged, others go to `ReportCurrentException`.
 * `ReportHandlerFailure` first unwraps nested exceptions, so that the cause is logged.
 */
#include "framework/core/exceptions.h"

#include <cstdlib>
#include <cxxabi.h>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/names.h"

namespace MOX {

std::string FullTypeName(const std::type_info& type) {
    // `__cxa_demangle` allocates with `malloc`, hence `free` as the deleter. It returns null on
    // failure, and then the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    return std::string(engine::detail::Unqualified(FullTypeName(type)));
}

DetailedException::DetailedException(const std::string& message, std::string stackTrace)
    : runtime_error(message), _details(std::make_shared<Details>(Details{.stackTrace = std::move(stackTrace)})) {}

DetailedException::DetailedException(const std::string& message, const std::exception& wrapped)
    : runtime_error(message) {
    const auto* detailed = dynamic_cast<const DetailedException*>(&wrapped);
    // Sharing the pointer lets data set on the wrapper show up in the original too. A plain
    // exception gets fresh details, so `_details` is not null.
    _details = detailed ? detailed->_details : std::make_shared<Details>();
}

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : DetailedException(fmt::format("{} {} - {}", prefix, ShortTypeName(typeid(e)), e.what()), e) {}

void CatchedException::Log(std::string_view prefix, const std::exception& e) {
    const CatchedException caught(prefix, e);
    // The qualified call avoids the override, which always appends "^^^" and so is never empty.
    if (caught.DetailedException::StackTrace().empty()) return engine::Log::Exception(caught);
    engine::Log::Write(LogLevel::Exception, fmt::format("{}\n{}", caught.what(), caught.StackTrace()));
}

std::string CatchedException::StackTrace() const {
    constexpr std::string_view kUnknownPlace = " (at <00000000000000000000000000000000>:0)";
    std::string trace = DetailedException::StackTrace();
    for (std::size_t at = 0; (at = trace.find(kUnknownPlace, at)) != std::string::npos;)
        trace.erase(at, kUnknownPlace.size());
    return trace + "\n^^^";
}

void Utils::LogCurrentException(std::string_view prefix) {
    try {
        // A bare `throw` is valid only while an exception is being handled; anywhere else it ends
        // the program through `std::terminate`.
        throw;
    } catch (const std::exception& e) {
        LogException(e, prefix);
    } catch (...) {
        ReportCurrentException(prefix);
    }
}

void Utils::detail::ReportHandlerFailure(std::string_view lineWithoutCause) {
    constexpr std::string_view kPrefix = "SafeEvent";
    try {
        throw;
    } catch (const std::nested_exception& wrapper) {
        // Must be checked before `rethrow_nested`, which calls `std::terminate` when there is no
        // cause.
        if (!wrapper.nested_ptr()) {
            const auto* failure = dynamic_cast<const std::exception*>(&wrapper);
            return engine::Log::Info(fmt::format("{}{}", lineWithoutCause, failure ? failure->what() : ""));
        }
        try {
            wrapper.rethrow_nested();
        } catch (...) {
            Utils::LogCurrentException(kPrefix);
        }
    } catch (...) {
        Utils::LogCurrentException(kPrefix);
    }
}

} // namespace MOX
