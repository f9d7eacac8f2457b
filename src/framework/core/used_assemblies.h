#pragma once

#include <vector>

#include "engine/scene/types.h"
#include "framework/core/mox.h"

namespace MOX {

/// The registered types, by the module that brought them.
class UsedAssemblies {
public:
    static constexpr std::string_view kGame = "Game", kGameEditor = "Game-Editor", kCoreLogic = "MOX.Core.Logic";
    static constexpr std::string_view kAdsEditor = "MOX.ADS-Editor", kVideoModule = "MOX.VideoModule";
    static constexpr std::string_view kAssetBundles = "MOX.AssetBundles",
                                      kAssetBundlesEditor = "MOX.AssetBundles-Editor";

    /// Runs `registerTypes`; the types that it adds belong to that module.
    static void Register(std::string_view assembly_name, void (*registerTypes)());

    /// Empty for an unknown module.
    static std::vector<const TypeInfo*> TryGetTypes(std::string_view assembly_name);
    /// Null when the module has no such type. A namespace before the name is passed over.
    static const TypeInfo* TryGetType(std::string_view assembly_name, std::string_view type_name);
};

} // namespace MOX
