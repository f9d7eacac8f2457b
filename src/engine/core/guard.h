#pragma once

#include <string_view>

namespace engine {

/// Logs the exception being handled. `place` names the callback that it came out of.
void ReportCurrentException(std::string_view place);

/// The edge of a callback: runs it, and logs what it throws. False if it threw.
template <class F>
bool Guard(std::string_view place, F&& call) {
    try {
        call();
        return true;
    } catch (...) {
        ReportCurrentException(place);
        return false;
    }
}

} // namespace engine
