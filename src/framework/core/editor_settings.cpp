/*
 * Supplies the editor-only settings asset, loaded once and then kept, and reads the signing pass
 * phrases from the environment on each call.
 */
#include "framework/core/editor_settings.h"

#include <cstdlib>

#include "engine/core/lasting.h"
#include "engine/scene/fields.h"
#include "framework/core/settings_assets.h"

namespace MOX {
namespace {

// `getenv` gives null for an unset variable, and a `std::string` must not be built from null, so
// unset becomes empty text.
std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string EditorMOXSettingsData::keystore_pass() { return FromEnvironment("MOX_KEYSTORE_PASS"); }

std::string EditorMOXSettingsData::signing_key_pass() { return FromEnvironment("MOX_SIGNING_KEY_PASS"); }

void EditorMOXSettingsData::Describe(Fields& fields) {
    fields("always_local_url_in_editor", always_local_url_in_editor)("path_buffer_bundles", path_buffer_bundles);
    fields("allow_asset_bundles_in_editor", allow_asset_bundles_in_editor)("keystore_path", keystore_path);
}

Ref<EditorMOXSettingsData> EditorMOXSettings::settings() {
    if (!EditorBridge::isEditor()) return nullptr;
    // A reference to the kept slot, so assigning to it stores the asset for later calls. Each step
    // below runs only if the one before left it empty: the saved file, a newly created asset at
    // that path, then one made directly.
    auto& loaded = Lasting<Ref<EditorMOXSettingsData>>();
    if (!loaded) loaded = EditorBridge::LoadAssetAtPathOrFindType<EditorMOXSettingsData>(kPath);
    if (!loaded) loaded = Utils::CreateScriptableAsset<EditorMOXSettingsData>(kPath, true);
    if (!loaded) loaded = Asset::Create<EditorMOXSettingsData>();
    return loaded;
}

} // namespace MOX
