// A content bundle as it is downloaded: the archive, its texts and its list of bundles.
#include "engine/bundles/asset_bundle.h"
#include "support.h"

using engine::AssetBundle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    // The list is also fetched on its own.
    if (const auto manifest = engine::BundleManifest::Parse(bytes)) {
        for (const std::string& name : manifest->GetAllAssetBundles()) manifest->GetAssetBundleHash(name);
        if (!engine::BundleManifest::Parse(manifest->Write())) __builtin_trap();
    }
    std::string problem;
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::Open("fuzzed", bytes, &problem);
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
