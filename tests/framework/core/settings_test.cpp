/*
 * Checks the project settings and what is decided from them: defaults, start-up hooks, voices,
 * versions, bundle locations and the editor's own options. BareSettings runs without the game's
 * content, so missing assets show the defaults; ProjectSettings runs with it. The settings object
 * is shared, so a test changes it in place and later calls see the change at once. PlayOn switches
 * the platform in the middle of a test, because the same question has another answer in the
 * editor.
 */
#include "framework/core/settings.h"

#include "engine/core/files.h"
#include "engine/net/network.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/file_operations.h"
#include "engine/storage/folders.h"
#include "framework/bundles/bundles_manager.h"
#include "framework/core/awake_static.h"
#include "framework/core/buffer_manager.h"
#include "framework/core/enums.h"
#include "framework/core/linker.h"
#include "framework/core/pause_manager.h"
#include "framework/core/settings_assets.h"
#include "framework/core/used_assemblies.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "support/game_test.h"
#include "support/test_server.h"

namespace MOX {
namespace {

using device::Platform;

/// Without the game's content.
using BareSettings = EngineTest;
using ProjectSettings = GameTest;

TEST_F(BareSettings, AMissingAssetGivesTheDefaultsAndWritesNothing) {
    EXPECT_EQ(MOXSettings::settings().first_scene_name, "MainMenu");
    EXPECT_EQ(MOXSettings::settings().locale_text_format, TextFormat::none);
    // Repeated calls must give the same object, or changes made through one reference would be
    // lost to the next caller.
    EXPECT_EQ(&MOXSettings::settings(), &MOXSettings::settings());
    EXPECT_FALSE(FileExists(EditorBridge::ProjectPath("Resources/ProjectSettings.asset")));

    const std::vector<AudioGroupSettings>& groups = MOXSettings::settings().audio_groups;
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[AudioGroupSettings::FX].volume_multiplier, 0.8f);
    EXPECT_TRUE(groups[AudioGroupSettings::MUSIC].isMusicLike && groups[AudioGroupSettings::MUSIC].isSoloGroup);
    EXPECT_FALSE(groups[AudioGroupSettings::VOICE].isMusicLike || groups[AudioGroupSettings::VOICE].isSoloGroup);
    EXPECT_EQ(AudioGroupSettings::GetDefaultNameGroup(AudioGroupSettings::MUSIC), "MUSIC");
    // An id without a name of its own gets a made-up name instead of an error.
    EXPECT_EQ(AudioGroupSettings::GetDefaultNameGroup(3), "Id 3");
}

TEST_F(BareSettings, TheSwitchEndsGuardedHooksOnceTheSettingsHaveLoaded) {
    // The type has to be registered before the document below can name it.
    Types::Register<Linker::ProjectSettingsContainer>();
    AddDocument("asset", "ProjectSettings", "ProjectSettingsContainer: {static_awake_initialization: false}");
    AddDocument("scene", "Zero", "{}");
    // Asked before any settings have loaded, the guard must let the caller pass.
    EXPECT_NO_THROW(AwakeStatic::Done(typeid(*this)));

    bool laterHookRan = false;
    // Init runs before the first scene, so the switch is already known when the pause hook asks
    // the guard. That hook is ended with an error, and the one after it still runs.
    Runtime::AddStartUpHook(StartPhase::BeforeFirstScene, &MOXSettings::Init);
    Runtime::AddStartUpHook(StartPhase::AfterFirstScene, &PauseManager::StaticAwake);
    Runtime::AddStartUpHook(StartPhase::AfterFirstScene, [&] { laterHookRan = true; });
    Runtime::Start("Zero");
    Runtime::SetPaused(true);

    EXPECT_TRUE(TakeError("by MOX Settings."));
    // The pause manager never got to listen, so the application's pause did not reach it.
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_TRUE(laterHookRan);
}

// The shipped game reads every voice from inside the app. With bundles switched on, the voices of both languages come
// from the server instead: nothing of theirs is put in the app's own folder.
TEST_F(ProjectSettings, TheVoicesShipInsideTheAppAndWithBundlesOnTheyAreDownloaded) {
    const MOXSettingsData& settings = MOXSettings::settings();
    EXPECT_EQ(settings.localized_text_path.PathResource(Language::Russian), "LanguageText/Textrussian");
    EXPECT_FALSE(MOXSettings::AllowedAssetBundles());

    // With no network, every voice found below must have come from inside the app.
    Network::Current().reachability = Reachability::None;
    app::StartGame();
    ASSERT_TRUE(RunUntil([] { return SceneManagement::SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; }));
    std::map<Language, Localization::LocalizationStorage::SoundSet> voices;
    for (const Language lang : {Language::Russian, Language::English}) {
        LocalizationManager::SetLanguage(lang);
        // Copied per language, because switching replaces the set held by the storage.
        voices[lang] = LocalizationManager::storage()->language_sounds;
    }
    EXPECT_EQ(voices[Language::English].size(), 55u);
    ASSERT_EQ(voices[Language::Russian].size(), voices[Language::English].size());
    // The names have to match in both languages, so code can ask for a clip without knowing the
    // language, but the clips behind a name must differ.
    for (const auto& [name, clip] : voices[Language::English]) {
        ASSERT_TRUE(voices[Language::Russian].contains(name)) << name;
        EXPECT_NE(voices[Language::Russian][name], clip) << name;
    }

    MOXSettings::settings().asset_bundle_storage_enabled = true;
    // The switch was turned on after the start, so the bundles are set up again to take it in.
    BundlesManager::Init();
    for (const Language lang : {Language::English, Language::Russian})
        EXPECT_TRUE(BundlesManager::GetBundle(BundlesManager::localizedBundle)
                        ->GetURL(lang)
                        .starts_with(settings.global_bundle_storage_path))
            << Utils::EnumText(lang);
}

TEST_F(ProjectSettings, VersionsAreReadFromDigits) {
    // All digits are joined and the rest is skipped: "v2-0b3" gives 2, 0, 3 and so 203. Without
    // digits the answer is 1. 4294967295 is the largest 32-bit value; one more does not wrap round
    // but gives 1.
    const std::pair<std::string_view, std::uint32_t> cases[] = {
        {"7.10.0", 7100}, {"", 1}, {"v2-0b3", 203}, {"beta", 1}, {"4294967295", 4294967295}, {"4294967296", 1}};
    for (const auto& [text, number] : cases) EXPECT_EQ(ConstSettings::GetVersionNumber(text), number) << text;

    MOXSettingsData& settings = MOXSettings::settings();
    EXPECT_EQ(settings.global_assets_version(), 1u);
    EXPECT_EQ(settings.global_assets_version_folder(), "");
    // Zero stands for the app's own version. The untouched default is version 1 with no folder,
    // while a set number such as 5 also names the folder.
    settings.custom_global_assets_version = 0;
    EXPECT_EQ(settings.global_assets_version(), ConstSettings::GetVersionNumber(device::Device::kAppVersion));
    settings.custom_global_assets_version = 5;
    EXPECT_EQ(settings.global_assets_version_folder(), "5");
}

TEST_F(ProjectSettings, TheEditorHasItsOwnSayOnBundles) {
    MOXSettings::settings().asset_bundle_storage_enabled = true;
    // Off the editor there are no editor settings, and the project's switch alone decides.
    EXPECT_FALSE(EditorMOXSettings::settings());
    EXPECT_TRUE(MOXSettings::AllowedAssetBundles());

    PlayOn(Platform::Editor);
    EXPECT_FALSE(MOXSettings::AllowedAssetBundles());
    // The loaded settings are dropped so that the next call reads the file written below.
    DestroyImmediate(EditorMOXSettings::settings());
    WriteFile(EditorBridge::ProjectPath(EditorMOXSettings::kPath), R"({"allow_asset_bundles_in_editor": true})");
    EXPECT_TRUE(MOXSettings::AllowedAssetBundles());
}

TEST_F(ProjectSettings, PassPhrasesComeFromTheEnvironmentAndReachNoFile) {
    // Set before the editor settings are first asked for in this test.
    setenv("MOX_KEYSTORE_PASS", "sesame-store", 1);
    setenv("MOX_SIGNING_KEY_PASS", "sesame-key", 1);
    PlayOn(Platform::Editor);
    EXPECT_EQ(EditorMOXSettings::settings()->keystore_pass(), "sesame-store");
    EXPECT_EQ(EditorMOXSettings::settings()->signing_key_pass(), "sesame-key");
    // The phrases live only in memory; the saved settings must not contain them.
    EXPECT_EQ(ReadFile(EditorBridge::ProjectPath(EditorMOXSettings::kPath)).find("sesame"), std::string::npos);
}

TEST_F(ProjectSettings, DamagedEditorSettingsAreNotOverwritten) {
    PlayOn(Platform::Editor);
    const std::string file = EditorBridge::ProjectPath(EditorMOXSettings::kPath);
    WriteFile(file, "{cut");
    // Unreadable settings give the defaults for this run. The file keeps its damaged text, so
    // whatever can still be rescued by hand is not lost.
    EXPECT_TRUE(EditorMOXSettings::settings()->always_local_url_in_editor);
    EXPECT_TRUE(TakeError(EditorMOXSettings::kPath));
    EXPECT_TRUE(Logged("Confirm creation of the settings asset"));
    EXPECT_EQ(ReadFile(file), "{cut");
}

TEST_F(ProjectSettings, AssetsAreMadeByTypeNameOrFallBackToThePlainType) {
    const auto made = [](std::string_view name) {
        const Ref<MOXSettingsData> asset = Utils::CreateScriptableAssetWithType<MOXSettingsData>("x.asset", name);
        // Through a reference, typeid gives the type of the object that was really made, not the
        // declared one.
        const MOXSettingsData& data = *asset;
        return ShortTypeName(typeid(data));
    };
    EXPECT_EQ(made("MOX.Linker.ProjectSettingsContainer, MOX.Core.Logic"), "ProjectSettingsContainer");
    // The right type under another module, unsuitable types, an unknown name and an empty one all
    // end in the plain type, never in null.
    for (const char* name : {"ProjectSettingsContainer, Game", "EditorMOXSettingsData, MOX.Core.Logic",
                             "DestroyWithDelay, MOX.Core.Logic", "Nothing", ""})
        EXPECT_EQ(made(name), "MOXSettingsData") << name;
    EXPECT_TRUE(Utils::CreateScriptableAsset<MOXSettingsData>("x.asset", "Nothing"));
    // Unknown modules and types are answered with an empty result, not an exception.
    EXPECT_TRUE(UsedAssemblies::TryGetTypes(UsedAssemblies::kVideoModule).empty());
    EXPECT_FALSE(UsedAssemblies::TryGetType(UsedAssemblies::kCoreLogic, "Camera"));
}

TEST_F(ProjectSettings, LocationsFollowTheSettings) {
    MOXSettingsData& settings = MOXSettings::settings();
    settings.global_bundle_storage_path = "https://example.com/app/";
    // Russian is kept on the device and English is not, so the two languages take different routes
    // through the same PathInfo.
    settings.localized_local_storage = {Language::Russian};
    const PathInfo shared(".locale", false);

    EXPECT_EQ(shared.Path(Language::English), "https://example.com/app/AndroidBundles/english.locale");
    settings.custom_global_assets_version = 7100;
    // The version is a folder of its own for downloads only; the local Russian path below stays
    // without it.
    EXPECT_EQ(shared.Path(Language::English), "https://example.com/app/AndroidBundles/7100/english.locale");
    EXPECT_EQ(shared.Path(Language::Russian), Folders::Current().streaming + "/AndroidBundles/russian.locale");
    // The arguments are root, platform folder and version; the version "1" is left out for a local
    // language. With the two flags below the download address is built instead, where the empty
    // platform folder disappears and the version is used.
    EXPECT_EQ(shared.Path(Language::Russian, "here", "P", "1"), "here/P/russian.locale");
    EXPECT_EQ(shared.Path(Language::Russian, "here", "", "1", true, false), "https://example.com/app/1/russian.locale");
    EXPECT_TRUE(shared.IsHttps(Language::English));
    EXPECT_TRUE(shared.IsLocal(Language::Russian));
    // Only https counts as remote, so a plain http address is treated as local.
    EXPECT_TRUE(PathInfo("http://example.com/", "").IsLocal());

    // Resource paths carry neither platform folder nor version. The local form keeps just the last
    // folder of the root, "app".
    EXPECT_EQ(shared.PathResource(Language::English), "https://example.com/app/english.locale");
    EXPECT_EQ(shared.PathResource(Language::English, true, /*force_local=*/true), "app/english.locale");
    EXPECT_EQ(shared.PathResource(Language::Russian), "app/russian.locale");
    EXPECT_FALSE(PathInfo(".locale").GetRootForResource(Language::English));

    PlayOn(Platform::MacOS);
    // Without a language the file name is only the suffix.
    EXPECT_EQ(shared.Path(), "https://example.com/app/StandaloneOSXBundles/7100/.locale");
    PlayOn(Platform::Editor);
    EditorMOXSettings::settings()->path_buffer_bundles = "built";
    // In the editor the build folder replaces the root and the version is dropped. The final false
    // asks for the download address, where both return.
    EXPECT_EQ(shared.Path(Language::English, "P", "1"), "built/P/english.locale");
    EXPECT_EQ(shared.Path(Language::English, "P", "1", false), "https://example.com/app/P/1/english.locale");
}

TEST_F(ProjectSettings, ClearingCachedVersionsTouchesOneBundleOnly) {
    // Only the last number differs, so the old file of a bundle sits beside the new one.
    const BundleVersion old{0, 0, 0, 1}, fresh{0, 0, 0, 2};
    const std::string bystander = Folders::Current().cache + "/other";
    for (const std::string& file : {BundleCache::FileOf("voices", old), BundleCache::FileOf("voices", fresh),
                                    BundleCache::FileOf("music", old), bystander})
        WriteFile(file, "bytes");

    // The bundle is found by the last part of its address, here "voices". The name ".." would
    // point to the parent folder and "absent" has no files, so neither may delete anything.
    for (const char* bundle : {"https://example.com/7/voices", "https://example.com/..", "absent"})
        PathInfo::ClearOtherCachedVersions(bundle, fresh);
    EXPECT_FALSE(FileExists(BundleCache::FileOf("voices", old)));
    EXPECT_TRUE(FileExists(BundleCache::FileOf("voices", fresh)));
    // The same old version under another bundle name must survive, as must a file that belongs to
    // no bundle.
    EXPECT_TRUE(FileExists(BundleCache::FileOf("music", old)));
    EXPECT_TRUE(FileExists(bystander));
}

TEST(BufferManager, AnswersOnlyWithAValueOfTheTypeAskedFor) {
    BufferManager::SetVar("k", std::string("x"));
    BufferManager::SetVar(0, 7);
    // The key exists but holds a string, so the int asked for falls back to the given default of
    // 5.
    EXPECT_EQ(BufferManager::GetVar<int>("k", 5), 5);
    EXPECT_EQ(BufferManager::GetVar<std::string>(std::string("k")), "x");
    EXPECT_EQ(BufferManager::GetVar<int>(0), 7);

    BufferManager::RemoveVar("k");
    BufferManager::RemoveVar(0);
    // A removed key answers with the default, and can be set again afterwards.
    EXPECT_EQ(BufferManager::GetVar<int>(0, 5), 5);
    BufferManager::SetVar(0, 8);
    EXPECT_EQ(BufferManager::GetVar<int>(0), 8);
}

} // namespace
} // namespace MOX
