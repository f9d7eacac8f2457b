/*
 * Gives framework code the editor's services: preferences from the settings store, and assets kept
 * as JSON under the data folder's `Editor` directory. Outside the editor, preferences fall back to
 * the caller's default and saving does nothing.
 */
#include "framework/core/editor_bridge.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/storage/file_operations.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"
#include "engine/storage/settings_store.h"

namespace MOX {

bool EditorBridge::GetBoolEditorPrefs(std::string_view key, bool defValue) {
    // The preference is an integer and only 1 counts as true; a stored 2 reads as false.
    return isEditor() ? SettingsStore::GetInt(key, defValue) == 1 : defValue;
}

bool EditorBridge::DisplayDialog(std::string_view title, std::string_view message, std::string_view ok,
                                 std::string_view cancel) {
    if (isEditor()) Log::Warning(fmt::format("{}: {} ({} or {}? Taking the latter.)", title, message, ok, cancel));
    return false;
}

std::string EditorBridge::ProjectPath(std::string_view path) {
    return fmt::format("{}/Editor/{}", Folders::Current().data, path);
}

void EditorBridge::SaveAsset(const Ref<Asset>& asset, std::string_view path) {
    if (isEditor()) Guard(path, [&] { WriteFile(ProjectPath(path), WriteJson(Fields::Of(*asset).Write())); });
}

bool EditorBridge::ReadAsset(Asset& asset, std::string_view path) {
    const std::string file = ProjectPath(path);
    const auto read = [&] {
        Fields::Of(asset).Read(ParseJson(ReadFile(file)), {.lenient = true}, path);
        asset.WhenLoaded();
    };
    // A missing file stops here without an attempt to read it. On false,
    // `LoadAssetAtPathOrFindType` destroys the half-made asset, so `WhenLoaded` must come after
    // the fields are read.
    return FileExists(file) && Guard(path, read);
}

} // namespace MOX
