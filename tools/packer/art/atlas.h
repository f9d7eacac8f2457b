#pragma once

#include "engine/assets/resources.h"
#include "packer/art/picture.h"

namespace packer {

/// Below the packer's output folder.
inline constexpr std::string_view kPageFolder = "art";

/// Lays the pictures of the art file `path` out on pages, writes those, and lists the textures and the sprites.
std::vector<engine::Resource> WriteAtlas(const std::vector<Picture>& pictures, const std::string& path,
                                         const std::string& outFolder);

} // namespace packer
