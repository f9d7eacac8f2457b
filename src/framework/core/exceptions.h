#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/data.h"
#include "framework/core/mox.h"

namespace MOX {

std::string FullTypeName(const std::type_info& type);
/// A run-time type's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

/// A failure that can say more than its message. Its copies share what it says.
class DetailedException : public std::runtime_error {
public:
    explicit DetailedException(const std::string& message, std::string stackTrace = {});

    engine::Data& Data() const { return _details->data; }
    virtual std::string StackTrace() const { return _details->stackTrace; }
    const std::string& Source() const { return _details->source; }
    virtual void SetSource(std::string_view source) { _details->source = source; }
    const std::string& HelpLink() const { return _details->helpLink; }
    virtual void SetHelpLink(std::string_view link) { _details->helpLink = link; }

protected:
    /// Shares the details of `wrapped`, if that has any.
    DetailedException(const std::string& message, const std::exception& wrapped);

private:
    struct Details {
        std::string stackTrace, source, helpLink;
        engine::Data data;
    };

    std::shared_ptr<Details> _details;
};

/// A caught failure, with the place where it was caught in front of its message.
class CatchedException : public DetailedException {
public:
    CatchedException(std::string_view prefix, const std::exception& e);

    static void Log(std::string_view prefix, const std::exception& e);
    std::string StackTrace() const override;
};

namespace Utils {

inline void LogException(const std::exception& e, std::string_view prefix = "") { CatchedException::Log(prefix, e); }
/// Reports the exception being handled, whatever its type.
void LogCurrentException(std::string_view prefix);

/// The edge of a callback: runs it, and reports what it throws through `LogException`. False if it threw.
template <class F>
bool Try(std::string_view prefix, F&& call) {
    try {
        call();
        return true;
    } catch (...) {
        LogCurrentException(prefix);
        return false;
    }
}

namespace detail {

/// Reports the failure of an event's handler that is being handled. One passed on wrapped
/// (`std::throw_with_nested`) is reported by its cause; a wrapper without a cause is only noted, as an info line
/// that begins with `lineWithoutCause`.
void ReportHandlerFailure(std::string_view lineWithoutCause);

} // namespace detail
} // namespace Utils
} // namespace MOX
