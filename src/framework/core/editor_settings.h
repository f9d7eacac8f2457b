#pragma once

#include "framework/core/editor_bridge.h"

namespace MOX {

/// The type of an integer field that picks one of the configured content bundles.
using BundleIndexAttribute = int;

/// The settings that count only in the editor.
class EditorMOXSettingsData : public Asset {
public:
    /// Whether content comes from `path_buffer_bundles` in place of the server.
    bool always_local_url_in_editor = true;
    std::string path_buffer_bundles = EditorBridge::ProjectPath("CompiledBundles");
    bool allow_asset_bundles_in_editor = false;
    /// The key store that signs Android builds.
    std::string keystore_path;

    // No file holds a pass phrase: they come from MOX_KEYSTORE_PASS and MOX_SIGNING_KEY_PASS in the environment.
    static std::string keystore_pass();
    static std::string signing_key_pass();

    void Describe(Fields& fields) override;
};

/// The way to the editor's settings.
class EditorMOXSettings {
public:
    static constexpr std::string_view kPath = "EditorMOXSettings.asset";

    /// Empty outside the editor.
    static Ref<EditorMOXSettingsData> settings();
};

} // namespace MOX
