// A content bundle as it is downloaded: the archive, its texts and its list of bundles. Bytes that start with "PK"
// are taken as an archive as they stand; any others as entries to pack first, "name\0content\0name\0content...", so
// that what lies past the archive's checksums is reached too.
#include "engine/bundles/asset_bundle.h"
#include "engine/core/strings.h"
#include "support.h"

using engine::AssetBundle;

namespace {

std::string Packed(std::string_view bytes) {
    std::vector<std::pair<std::string, std::string>> files;
    const std::vector<std::string_view> parts = engine::Split(bytes, '\0');
    for (std::size_t at = 0; at + 1 < parts.size(); at += 2) files.emplace_back(parts[at], parts[at + 1]);
    try {
        return AssetBundle::Pack(files);
    } catch (const std::runtime_error&) {
        return {};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    // The list is also fetched on its own.
    if (const auto manifest = engine::BundleManifest::Parse(bytes)) {
        for (const std::string& name : manifest->GetAllAssetBundles()) manifest->GetAssetBundleHash(name);
        if (!engine::BundleManifest::Parse(manifest->Write())) __builtin_trap();
    }
    const std::string archive = bytes.starts_with("PK") ? std::string(bytes) : Packed(bytes);
    std::string problem;
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::Open("fuzzed", archive, &problem);
    if (!bundle) return 0;
    for (const std::string& asset : bundle->GetAllAssetNames()) {
        bundle->Contains(asset);
        bundle->LoadText(asset);
    }
    bundle->ClipNames();
    bundle->LoadManifest();
    bundle->Unload(false);
    return 0;
}
