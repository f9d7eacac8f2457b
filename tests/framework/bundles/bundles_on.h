#pragma once

#include <string>
#include <vector>

#include "engine/bundles/asset_bundle.h"
#include "engine/net/network.h"
#include "framework/bundles/bundles_manager.h"
#include "support/scene_flow_test.h"
#include "support/test_server.h"

/// A main manifest that lists these bundles, each with a hash of its name, packed as the server gives it.
inline std::string ManifestZip(const std::vector<std::string>& names) {
    BundleManifest manifest;
    for (const std::string& name : names) manifest.Add(name, BundleManifest::HashOf(name));
    return AssetBundle::Pack({{std::string(BundleManifest::kEntry), manifest.Write()}});
}

/// Bundles switched on, with the test server as the storage root and a manifest of the three voice bundles on it.
class BundlesOn : public SceneFlowTest {
protected:
    BundlesOn() {
        Network::Current().loopbackOnly = true;
        MOXSettings::settings().asset_bundle_storage_enabled = true;
        MOXSettings::settings().global_bundle_storage_path = server.Url("/B/");
        MOXSettings::settings().localized_local_storage = {};
        BundlesManager::Init();
        BundlesManager::settings()->manifest_state = ManifestLogic::CheckAll;
        BundlesManager::settings()->global_bundle_storage_alernativePath = "";
        server.Serve("/B/AndroidBundles/AndroidBundles",
                     {ManifestZip({"english.locale", "russian.locale", "nonlanguage.locale"})});
    }

    TestServer server;
};
