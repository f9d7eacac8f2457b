/*
 * Starts the whole game against a local server that holds the packed bundles, with one voice
 * bundle halted halfway so that the screen can be checked in mid-download. The fixture's
 * constructor reads the files, serves them and points the settings at the server, all before a
 * test calls app::StartGame. EndStalls then lets the halted answer finish, and the tests check
 * what the game shows and holds afterwards.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/net/network.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/bundles/bundles_manager.h"
#include "framework/localization/localization_bundles.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/linker.h"
#include "framework/ui/service_message.h"
#include "support/game_test.h"
#include "support/test_server.h"

namespace {

using namespace MOX;
using Loader = SceneManagement::SceneLoaderBase;
namespace fs = std::filesystem;

/// The whole game with bundles switched on, and our packed bundles on a server.
class GameBundlesTest : public GameTest {
protected:
    GameBundlesTest() {
        // The bundles are found beside the running executable, so the directory the tests are
        // started from does not matter. /proc/self/exe is a Linux path.
        const fs::path packed = fs::read_symlink("/proc/self/exe").parent_path() / "content/bundles/AndroidBundles";
        for (const auto& file : fs::directory_iterator(packed))
            files[file.path().filename().string()] = ReadFile(file.path().string());
        for (const auto& [name, bytes] : files) server.Serve("/HairSalon/AndroidBundles/" + name, {bytes});
        // Served after the loop, to take the place of the whole answer given there: these voices
        // stop at half their size until EndStalls.
        server.Serve("/HairSalon/AndroidBundles/english.locale",
                     {.body = files["english.locale"], .stallAfter = files["english.locale"].size() / 2});
        MOXSettings::settings().asset_bundle_storage_enabled = true;
        MOXSettings::settings().global_bundle_storage_path = server.Url("/HairSalon/");
        MOXSettings::settings().localized_local_storage = {};
    }

    // Empty while there is no message or it is hidden, so a test may poll it from the first frame.
    static std::string Toast() {
        const Ref<ServiceMessage> toast = ServiceMessage::Instance();
        return toast && toast->Self()->IsActive() ? toast->message->text : "";
    }

    std::map<std::string, std::string> files;
    TestServer server;
};

TEST_F(GameBundlesTest, TheFirstSwitchFetchesTheVoicesShowingTheirSizeAndTheCacheKeepsThem) {
    app::StartGame();
    ASSERT_TRUE(RunUntil([] { return Toast().find("Mb Please wait") != std::string::npos; }));
    RunFor(1); // the voices of no language come whole meanwhile
    // Half the English voices are still missing, and the game does not leave its first scene
    // without them.
    EXPECT_EQ(Loader::GetCurrentSceneName(), "InitScene");
    server.EndStalls();
    ASSERT_TRUE(RunUntil([] { return Loader::GetCurrentSceneName() == "MainMenu" && !Loader::IsLoadingLevel(); }));

    const auto storage = std::dynamic_pointer_cast<Localization::LocalizationBundles>(LocalizationManager::storage());
    ASSERT_TRUE(storage);
    EXPECT_TRUE(storage->IsLanguageReady());
    EXPECT_EQ(storage->language_sounds.size(), 55u);
    EXPECT_TRUE(LocalizationManager::GetSound("Button - Click"));
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::Loaded);

    const BundleManifest& manifest = *MainManifest::instance;
    for (const std::string name : {"english.locale", "nonlanguage.locale"})
        EXPECT_TRUE(
            BundleRequest::IsCached(server.Url("/HairSalon/AndroidBundles/" + name), manifest.GetAssetBundleHash(name)))
            << name;
    // The manifest and the two voice bundles: a fourth request would mean that something was
    // fetched twice or without need.
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(GameBundlesTest, TheMenusFlagChangesLanguageByDownloadAndItsButtonWaitsGreyMeanwhile) {
    // The stall moves from English to Russian: the game must start in English undisturbed, and
    // only the change of language may hang.
    server.Serve("/HairSalon/AndroidBundles/english.locale", {files["english.locale"]});
    server.Serve("/HairSalon/AndroidBundles/russian.locale",
                 {.body = files["russian.locale"], .stallAfter = files["russian.locale"].size() / 2});
    app::StartGame();
    ASSERT_TRUE(RunUntil([] { return Loader::GetCurrentSceneName() == "MainMenu" && !Loader::IsLoadingLevel(); }));
    // What the settings button and the flags do.
    Get<MOX::SettingsPanel>("Settings")->OpenSettingsPannel();
    RunFor(0.5);
    Get<Localization::SlidingPanel>("Flags")->ShowMenu();
    RunFor(0.6);
    Get<Toggle>("Content/Russian")->SetOn(true);
    RunFor(0.5);

    // Both are held across the download, so the checks after it look at the same objects.
    const Ref<Image> button = Get<Image>("Languages/Language"), filling = Get<Image>("Language/Filling");
    EXPECT_EQ(button->color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(filling->Self()->IsActive());
    EXPECT_EQ(filling->sprite->Name(), "russian");
    EXPECT_EQ(Get<Text>("Languages/Caption")->text, "Language: English"); // the voices are not in yet

    server.EndStalls();
    const auto storage = std::dynamic_pointer_cast<Localization::LocalizationBundles>(LocalizationManager::storage());
    ASSERT_TRUE(RunUntil([&] { return storage->IsLanguageReady(); }));
    // Some frames pass after the storage is ready, so that the button can take up the new state
    // before it is checked.
    RunFor(0.1);
    EXPECT_EQ(button->color, kWhite);
    EXPECT_FALSE(filling->Self()->IsActive());
    EXPECT_EQ(button->sprite->Name(), "russian");
    EXPECT_EQ(Get<Text>("Languages/Caption")->text, "Язык: Русский");
}

} // namespace
