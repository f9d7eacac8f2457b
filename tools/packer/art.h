#pragma once

#include "engine/assets/resources.h"

namespace packer {

/// Renders the SVG files in and below `artFolder` to atlas pages in `outFolder`, and lists their sprites and textures,
/// with files named from `outFolder`. A file that has not changed since it was last packed there is not rendered again.
/// Throws `DataError`.
std::vector<engine::Resource> PackArt(const std::string& artFolder, const std::string& outFolder);

} // namespace packer
