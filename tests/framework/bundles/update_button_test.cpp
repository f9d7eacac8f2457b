/*
 * Drives the testers' menu through its own button. With bundles switched on and a local server
 * holding a small manifest, it opens the hidden window over a plain scene, finds the update
 * button, taps it and checks that the manifest is fetched and the transition comes to its end.
 */
#include <gmock/gmock.h>

#include "engine/net/network.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings_store.h"
#include "framework/bundles/bundles_manager.h"
#include "framework/core/settings.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/tester_menu/hidden_window.h"
#include "framework/ui/panel_test.h"
#include "support/test_server.h"

namespace {

using UpdateBundlesTest = PanelTest;

TEST_F(UpdateBundlesTest, TheTestersMenuButtonFetchesTheManifestAnew) {
    TestServer server;
    Network::Current().loopbackOnly = true;
    MOXSettings::settings().asset_bundle_storage_enabled = true;
    MOXSettings::settings().global_bundle_storage_path = server.Url("/B/");
    BundlesManager::Init();
    BundlesManager::settings()->manifest_state = ManifestLogic::CheckAll;
    BundlesManager::settings()->global_bundle_storage_alernativePath = "";
    BundleManifest manifest;
    manifest.Add("english.locale", BundleManifest::HashOf("voices"));
    server.Serve("/B/AndroidBundles/AndroidBundles",
                 {AssetBundle::Pack({{std::string(BundleManifest::kEntry), manifest.Write()}})});

    AddDocument("scene", "A", "Thing: {}");
    Stage::Load("A");
    Frames();
    HiddenInformation::ShowWindow("A");
    Frames(7);
    Ref<Button> update;
    // The menu's buttons are told apart by their captions; a button without a text is passed over.
    for (const Ref<Button>& button : FindObject("Controls")->GetComponentsInChildren<Button>())
        if (const Ref<Text> label = button->Self()->GetComponentInChildren<Text>();
            label && label->text == "Update bundles")
            update = button;
    ASSERT_TRUE(update);
    Tap(update);
    // The counter goes from nothing stored to 1 within the tap, before the download is awaited.
    EXPECT_EQ(SettingsStore::GetInt(MainManifest::lastManifestCachePref), 1);
    ASSERT_TRUE(RunUntil([] { return MainManifest::GetState() == MainManifest::State::Loaded; }));
    // The manifest alone: no bundle was loaded, so none is fetched again.
    EXPECT_EQ(server.Requests().size(), 1u);
    // With nothing loaded, the current scene is shown anew behind a transition.
    ASSERT_TRUE(RunUntil([] { return !SceneManagement::SceneLoaderBase::IsLoadingLevel(); }));
}

} // namespace
