#pragma once

#include <filesystem>
#include <string_view>

namespace packer {

/// The folder, in the packed content, of the bundles that a storage server hosts for the phones' default platform.
inline constexpr std::string_view kBundleFolder = "bundles/AndroidBundles";

/// Packs the voices of each language of `sounds` ("MultiLanguage/English/...") into "english.locale" and so on, the
/// sounds of no language ("NonLanguage/...") into "nonlanguage.locale", and lists them with their hashes in the main
/// manifest, a bundle named like its folder. Bundles whose bytes are unchanged are left as they are.
void PackBundles(const std::filesystem::path& sounds, const std::filesystem::path& folder);

} // namespace packer
