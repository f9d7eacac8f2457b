#pragma once

#include "framework/core/editor_bridge.h"

// Making settings assets, and the other questions for the editor. Outside it nothing is saved.

namespace MOX::Utils {

inline bool isEditor() { return EditorBridge::isEditor(); }
inline device::Platform GetTargetPlatform() { return EditorBridge::GetTargetPlatform(); }
inline std::string GetApplicationBundle(device::Platform platform) {
    return EditorBridge::GetApplicationBundle(platform);
}

namespace detail {

/// True where there is no file yet, or the user agrees to lose it.
bool MayCreateAsset(std::string_view path);
/// Empty unless that type exists, is an asset and is accepted.
Ref<Asset> CreateNamedAsset(std::string_view fullTypeName, bool (*accepts)(const Object&));
std::string InGameModule(std::string_view typeName);

} // namespace detail

/// A new asset with the code's defaults. Empty when the user was asked about replacing a file, and declined.
template <class T>
Ref<T> CreateScriptableAsset(std::string_view path, std::same_as<bool> auto askCreateAsset) {
    if (askCreateAsset && !detail::MayCreateAsset(path)) return nullptr;
    const Ref<T> asset = Asset::Create<T>();
    EditorBridge::SaveAsset(asset, path);
    return asset;
}

/// `fullTypeName` is "Type, Module". Where that names no `T`, the result is a plain `T` that is not saved.
template <class T>
Ref<T> CreateScriptableAssetWithType(std::string_view path, std::string_view fullTypeName) {
    const Ref<Asset> asset = detail::CreateNamedAsset(fullTypeName, &IsA<T>);
    if (!asset) return Asset::Create<T>();
    EditorBridge::SaveAsset(asset, path);
    return asset.As<T>();
}

/// For a type of the game's own module.
template <class T>
Ref<T> CreateScriptableAsset(std::string_view path, std::string_view typeName) {
    return CreateScriptableAssetWithType<T>(path, detail::InGameModule(typeName));
}

template <class T>
[[deprecated("Moved to EditorBridge.TryReplaceScriptLinkInAsset<T>()")]] Ref<T>
TryReplaceScriptLinkInAsset(std::string_view path, std::string_view scriptInfo) {
    return EditorBridge::TryReplaceScriptLinkInAsset<T>(path, scriptInfo);
}

} // namespace MOX::Utils
