/*
 * Decides whether a settings asset may be replaced, and builds assets from a type name given as
 * text. The templates in the header call these helpers first and save through EditorBridge
 * afterwards.
 */
#include "framework/core/settings_assets.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/storage/file_operations.h"
#include "framework/core/used_assemblies.h"

namespace MOX::Utils::detail {

bool MayCreateAsset(std::string_view path) {
    // What an editor once left in the data folder is nothing to the running game.
    if (!isEditor() || !FileExists(EditorBridge::ProjectPath(path))) return true;
    const std::string question = fmt::format(
        "Failed to read current settings. You can create default settings or try again later. Path: {}", path);
    return EditorBridge::DisplayDialog("Confirm creation of the settings asset", question, "Create", "Cancel");
}

Ref<Asset> CreateNamedAsset(std::string_view fullTypeName, bool (*accepts)(const Object&)) {
    const std::vector<std::string_view> names = Split(fullTypeName, ',');
    const TypeInfo* type = names.size() > 1 ? UsedAssemblies::TryGetType(Trim(names[1]), Trim(names[0])) : nullptr;
    // The cast below is unchecked, so component types must be turned away before it.
    if (!type || type->isComponent) return nullptr;
    const Ref<Asset> asset = static_cast<Asset*>(type->create());
    Asset::Enlist(*asset);
    // The asset has to exist before accepts can judge it; a refused one is destroyed at once, and
    // callers find the reference empty.
    if (!accepts(*asset)) DestroyImmediate(asset);
    return asset;
}

std::string InGameModule(std::string_view typeName) { return fmt::format("{}, {}", typeName, UsedAssemblies::kGame); }

} // namespace MOX::Utils::detail
