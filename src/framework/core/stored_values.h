#pragma once

#include <chrono>
#include <string>
#include <string_view>

// The device's identifier and time stamps, kept in the settings store.

namespace MOX::Utils {

/// A random UUID, made on the first request.
std::string GetUID();

void SetCurrentTimeToPref(std::string_view prefKey);
/// Whether now is later than the stamp plus the delay; `defVal` when the stamp is missing or unreadable.
bool HasTimePassed(std::string_view prefKey, std::chrono::duration<double> delay, bool defVal);
bool HasTimePassed(std::string_view prefKey, int days, bool defVal);

} // namespace MOX::Utils
