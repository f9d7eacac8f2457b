/*
 * Holds one shared set of paths, which `Use` replaces as a whole after making the data and cache
 * folders.
 */
#include "engine/storage/folders.h"

#include <filesystem>

#include "engine/core/lasting.h"

namespace engine {

const Folders& Folders::Current() { return Lasting<Folders>(); }

void Folders::Use(Folders folders) {
    std::error_code ignored;
    std::filesystem::create_directories(folders.data, ignored);
    std::filesystem::create_directories(folders.cache, ignored);
    Lasting<Folders>() = std::move(folders);
}

} // namespace engine
