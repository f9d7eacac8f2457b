#pragma once

#include <string>

/// An empty folder that lasts as long as this does.
struct ScratchFolder {
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string path;
};
