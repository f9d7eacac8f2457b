/*
 * Runs the downloadable voice storage against a test server and checks which language is in force,
 * which clips can be played and when the storage calls itself ready. The fixture serves one bundle
 * for each of two languages and one for clips that belong to no language. A test may replace these
 * answers before it calls Install, which starts the storage and records the targets it announces.
 * The downloads then finish while RunUntil lets time pass, so checks made straight after
 * SetLanguage see the state between two languages.
 */
#include <gmock/gmock.h>

#include "bundles_on.h"
#include "engine/net/network.h"
#include "engine/render/bitmap.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/image.h"
#include "framework/bundles/bundle_widgets.h"
#include "framework/bundles/bundles_manager.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_bundles.h"
#include "framework/localization/localization_manager.h"
#include "support/scene_flow_test.h"
#include "support/test_server.h"

namespace {

using namespace MOX::Localization;
using testing::ElementsAre;

// The clip's name doubles as its content: Zip("Hello") packs one entry, Hello.ogg, whose bytes are
// "Hello".
std::string Zip(const std::string& clip) { return AssetBundle::Pack({{clip + ".ogg", clip}}); }

/// The downloadable storage, with its bundles on the test server.
class VoiceStorageTest : public BundlesOn {
protected:
    VoiceStorageTest() {
        server.Serve("/B/AndroidBundles/english.locale", {Zip("Hello")});
        server.Serve("/B/AndroidBundles/russian.locale", {Zip("Privet")});
        server.Serve("/B/AndroidBundles/nonlanguage.locale", {Zip("Bell")});
    }

    // The handler is attached after Init, yet the tests expect the first language at the head of
    // `targets`, so the storage must not announce it before Init returns. The cast gives null if
    // another kind of storage is installed, and the next line would then dereference it.
    std::shared_ptr<LocalizationBundles> Install() {
        LocalizationBundlesStorage::Init();
        auto storage = std::dynamic_pointer_cast<LocalizationBundles>(LocalizationManager::storage());
        storage->OnTargetChanged += Handler<Language>([this](Language lang) { targets.push_back(lang); });
        return storage;
    }
    // Tests ask with "bell", "HELLO" and "hello" for clips packed as Bell and Hello, so the lookup
    // has to ignore case.
    static bool Plays(std::string_view clip) { return bool(LocalizationManager::GetSound(clip)); }

    std::vector<Language> targets;
};

TEST_F(VoiceStorageTest, FetchesTheVoicesOfTheLanguageAndThenChangesLanguageByDownload) {
    const auto storage = Install();
    EXPECT_FALSE(storage->IsLanguageReady());
    // Readiness speaks for the language's voices; the clip without a language comes in a bundle of
    // its own and is waited for separately.
    ASSERT_TRUE(RunUntil([&] { return storage->IsLanguageReady() && Plays("bell"); }));
    EXPECT_EQ(LocalizationManager::GetLanguage(), Language::English);
    EXPECT_TRUE(Plays("HELLO"));
    EXPECT_EQ(SettingsStore::GetInt(Languages::settings_lang_pref), int(Language::English));

    LocalizationManager::SetLanguage(Language::Russian);
    EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);
    EXPECT_FALSE(storage->IsLanguageReady());
    EXPECT_TRUE(Plays("hello")); // until the new voices are in
    ASSERT_TRUE(RunUntil([&] { return storage->IsLanguageReady(); }));
    EXPECT_TRUE(Plays("privet"));
    // The old voices leave the set once the new ones are in, so clips of two languages are not
    // mixed.
    EXPECT_EQ(storage->language_sounds.count("hello"), 0u);

    LocalizationManager::SetLanguage(Language::German); // not in the manifest
    EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);
    // The second Russian is the return after German was refused; German itself is not announced as
    // a target.
    EXPECT_THAT(targets, ElementsAre(Language::English, Language::Russian, Language::Russian));
}

TEST_F(VoiceStorageTest, AFirstLanguageThatCannotBeHadGivesWayToTheMainOne) {
    Languages::SaveSetting(Language::Russian);
    // Replaces the answer given in the constructor, so it has to come before Install starts the
    // download.
    server.Serve("/B/AndroidBundles/russian.locale", {.body = "down", .status = 500});
    const auto storage = Install();
    ASSERT_TRUE(RunUntil([&] { return storage->IsLanguageReady(); }));
    EXPECT_EQ(LocalizationManager::GetLanguage(), Language::English);
    EXPECT_TRUE(Plays("hello"));
    EXPECT_THAT(targets, ElementsAre(Language::Russian, Language::English));
    // The number of failed attempts is not fixed here, so the loop takes the same error until none
    // is left.
    while (TakeError("Load error: HTTP 500")) {
    }
}

TEST_F(VoiceStorageTest, WithoutAnyBundleTheMainLanguageIsReadyWithoutVoices) {
    PlayOn(device::Platform::Windows); // where a missing file asks for no update
    // Nothing is served under this path, so the language bundle and the shared one both fail to
    // arrive.
    MOXSettings::settings().global_bundle_storage_path = server.Url("/nothing/");
    const auto storage = Install();
    ASSERT_TRUE(RunUntil([&] { return storage->IsLanguageReady(); }));
    EXPECT_EQ(LocalizationManager::GetLanguage(), Language::English);
    EXPECT_TRUE(storage->language_sounds.empty());
    // A language that became ready without its voices is not saved as the player's choice. The
    // default of -1 keeps an absent setting from looking like a language.
    EXPECT_NE(SettingsStore::GetInt(Languages::settings_lang_pref, -1), int(Language::English));
    EXPECT_TRUE(storage->nonlanguage_sounds.empty());
}

/// A bundle of a language with its voice and its own picture, a flag of one colour.
std::string VoiceAndFlag(const std::string& clip, Color colour) {
    return AssetBundle::Pack({{clip + ".ogg", clip}, {"Flag.png", EncodePng(Bitmap(2, 2, Pixel::From(colour)))}});
}

TEST_F(VoiceStorageTest, TheLanguageButtonGreysWhileVoicesDownloadAndTheBundlesPictureFollowsTheLanguage) {
    server.Serve("/B/AndroidBundles/english.locale", {VoiceAndFlag("Hello", {0, 0, 1, 1})});
    // The answer stops after ten bytes and waits for EndStalls, which keeps the storage between
    // two languages for as long as the checks need.
    server.Serve("/B/AndroidBundles/russian.locale", {.body = VoiceAndFlag("Privet", {1, 0, 0, 1}), .stallAfter = 10});
    const auto storage = Install();
    LoadScene(R"(Canvas: {Canvas: {}, children: {
  Language: {UiRect: {size: 100}, Image: {}, LangButton: {lang_array: [ui/buttons/english, ui/buttons/russian]},
    LanguageBundleProgress: {}, children: {Filling: {UiRect: {size: 80}, Image: {fill: Clockwise}}}},
  Picture: {UiRect: {size: 100}, Image: {}, ImageFromBundle: {sprite_name: Flag, bundle: 0}}}})");
    const Ref<Image> button = Get<Image>("Language"), filling = Get<Image>("Filling"), picture = Get<Image>("Picture");
    ASSERT_TRUE(RunUntil([&] { return storage->IsLanguageReady(); }));
    Frames(3);
    ASSERT_TRUE(BundlesManager::GetBundle(0)->isLoaded());
    EXPECT_TRUE(BundlesManager::GetBundle(0)->localized);
    EXPECT_TRUE(BundlesManager::GetBundle(0)->loadedBundle()->LoadSprite("Flag"));
    ASSERT_TRUE(picture->sprite);
    Frames(2);
    // Both bundles call their picture Flag, so only the identity of the sprite tells the English
    // one from the Russian one.
    const Ref<Sprite> english = picture->sprite;
    EXPECT_EQ(button->color, kWhite);
    EXPECT_FALSE(filling->Self()->IsActive());

    LocalizationManager::SetLanguage(Language::Russian);
    EXPECT_EQ(button->color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(filling->Self()->IsActive());
    EXPECT_EQ(filling->sprite->Name(), "russian");
    // The picture stays with the old bundle until the new one has loaded; the button and its
    // filling change at once.
    EXPECT_EQ(picture->sprite, english);

    // Time alone must not end the grey state while the download is still held back.
    RunFor(0.5);
    EXPECT_EQ(button->color, Color(0.5f, 0.5f, 0.5f, 1));
    server.EndStalls();
    ASSERT_TRUE(RunUntil([&] { return storage->IsLanguageReady(); }));
    Frames(3);
    EXPECT_EQ(button->color, kWhite);
    EXPECT_FALSE(filling->Self()->IsActive());
    EXPECT_NE(picture->sprite, english);
    EXPECT_EQ(picture->sprite->Name(), "Flag");
}

} // namespace
