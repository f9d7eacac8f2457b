#pragma once

#include <string>

namespace device {

/// What the machine says of itself, for testers. A figure it does not tell is 0.
struct SystemInfo {
    int processorCount = 0;
    /// In MHz.
    int processorFrequency = 0;
    std::string operatingSystem;
    /// Both in MB.
    int systemMemorySize = 0, graphicsMemorySize = 0;

    static SystemInfo Read();
};

} // namespace device
