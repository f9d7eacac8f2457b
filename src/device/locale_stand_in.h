#pragma once

namespace device {

/// Plays Android's locales, as far as asking for the device's language by its English name goes.
class LocaleStandIn {
public:
    static void Install();
};

} // namespace device
