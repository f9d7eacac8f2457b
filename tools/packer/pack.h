#pragma once

#include <string>
#include <vector>

namespace packer {

/// Packs the content folder into `outFolder`, mounts the result and loads all of it, as the game would.
/// Answers with what is wrong, a line for each fault; the types must have been registered.
std::vector<std::string> PackContent(const std::string& contentFolder, const std::string& outFolder);

} // namespace packer
