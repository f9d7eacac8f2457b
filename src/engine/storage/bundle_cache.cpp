#include "engine/storage/bundle_cache.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/net/encoding.h"
#include "engine/storage/folders.h"

namespace engine {

namespace fs = std::filesystem;

std::string BundleCache::FileOf(std::string_view name, const BundleVersion& version) {
    // Names come from a server: escaped, and with an ending, none can be ".." or hold a slash.
    return fmt::format("{}/Bundles/{}.versions/{:08x}{:08x}{:08x}{:08x}", Folders::Current().cache, EscapeForUrl(name),
                       version[0], version[1], version[2], version[3]);
}

void BundleCache::RemoveOtherVersions(std::string_view name, const BundleVersion& kept) {
    const fs::path keptFile = FileOf(name, kept);
    std::error_code ignored;
    for (const fs::directory_entry& file : fs::directory_iterator(keptFile.parent_path(), ignored))
        if (file.path() != keptFile) fs::remove(file, ignored);
}

} // namespace engine
