#pragma once

#include <string>

namespace engine {

/// Where the application keeps its files. The paths end without a slash.
struct Folders {
    /// What must last.
    std::string data;
    /// What can be fetched or made again.
    std::string cache;
    /// Files that ship with the application, only to be read.
    std::string streaming;

    static const Folders& Current();
    /// At start. Makes the data and the cache folder where it can; where it cannot, each write fails by itself.
    static void Use(Folders folders);
};

} // namespace engine
