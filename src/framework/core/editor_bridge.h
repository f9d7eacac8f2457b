#pragma once

#include "device/device.h"
#include "engine/assets/asset.h"
#include "engine/core/handler.h"
#include "engine/core/routine.h"
#include "framework/core/mox.h"

namespace MOX {

/// Answers what only an editor knows. Ours is the game run with `--platform editor`: it is always playing, has no
/// dialogs, keeps its preferences in the settings store and its assets in the data folder.
class EditorBridge {
public:
    static bool isEditor() { return device::Device::IsEditor(); }
    static bool isPlaying() { return true; }
    static bool GetBoolEditorPrefs(std::string_view key, bool defValue);

    /// Whether the editor took the work over; if not, the caller goes on.
    static bool DelayCallIfNotPlaying(const Action&) { return !isPlaying(); }
    static bool StartCoroutineIfNotPlaying(const Routine&) { return !isPlaying(); }
    /// Whether `ok` was chosen. The editor logs the question and takes `cancel`.
    static bool DisplayDialog(std::string_view title, std::string_view message, std::string_view ok,
                              std::string_view cancel);

    /// Where a path of the editor's project lies on the disk.
    static std::string ProjectPath(std::string_view path);
    /// Empty outside the editor, and when the file is missing or damaged.
    template <class T>
    static Ref<T> LoadAssetAtPathOrFindType(std::string_view path) {
        if (!isEditor()) return nullptr;
        const Ref<T> asset = Asset::Create<T>();
        if (!ReadAsset(*asset, path)) DestroyImmediate(asset);
        return asset;
    }
    /// Only in the editor.
    static void SaveAsset(const Ref<Asset>& asset, std::string_view path);
    /// A saved asset names no class, so there is no link to mend: it loads as the `T` that is asked for.
    template <class T>
    static Ref<T> TryReplaceScriptLinkInAsset(std::string_view path, std::string_view /*scriptInfo*/) {
        return LoadAssetAtPathOrFindType<T>(path);
    }

    static device::Platform GetTargetPlatform() { return device::Device::GetPlatform(); }
    static std::string GetApplicationBundle(device::Platform) { return std::string(device::Device::kAppId); }

private:
    static bool ReadAsset(Asset& asset, std::string_view path);
};

} // namespace MOX
