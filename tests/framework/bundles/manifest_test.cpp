/*
 * Checks the manifest, the bundles it describes and the wait for a usable network, with a local
 * server in place of the storage. Manifest tests follow a download from the stored counter and
 * time to the callbacks and language lists. Bundle tests set up entries, load them or move between
 * scenes, and compare what is loaded with the requests the server received. Network tests change
 * the reachability by hand, drive the wait step by step and read the notice panel.
 */
#include <gmock/gmock.h>

#include "bundles_on.h"
#include "engine/core/clock.h"
#include "engine/net/network.h"
#include "engine/storage/settings_store.h"
#include "framework/bundles/bundles_manager.h"
#include "framework/bundles/network_wait.h"
#include "framework/core/debug.h"
#include "framework/core/hidden_menu_extension.h"
#include "framework/core/stored_values.h"
#include "support/scene_flow_test.h"
#include "support/test_server.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// With the manifest that the server gives, and its entries.
class BundlesTest : public BundlesOn {
protected:
    static std::shared_ptr<ManagedBundle> Entry(int index) { return BundlesManager::GetBundle(index); }
};

using ManifestTest = BundlesTest;

// Each case stores a counter and perhaps a time, moves the calendar, asks once and reads back the
// counter, the version of the download and whether the time was rewritten. Stored 2 with no
// earlier check becomes 3 and asks for version 4. Both numbers start again after 15: a due check
// turns a stored 15 into 1, with version 2, while an undue one keeps 15 and asks for version 1.
TEST_F(ManifestTest, IsFetchedAnewOnlyOnlineAndAfterTheDelay) {
    struct Case {
        int delay;
        std::optional<int> daysAgo;
        Reachability network;
        int stored, counter;
        std::uint32_t multiplier;
        // Whether the time of the check is rewritten: not with a delay of 0, although the counter
        // advances then.
        bool stamped;
    };
    const auto start = std::chrono::sys_days(2026y / 3 / 1);
    for (const Case& c :
         {Case{7, 3, Reachability::WiFi, 4, 4, 5, false}, Case{7, 8, Reachability::None, 4, 4, 5, false},
          Case{7, 8, Reachability::Mobile, 15, 1, 2, true}, Case{7, 3, Reachability::WiFi, 15, 15, 1, false},
          Case{7, std::nullopt, Reachability::WiFi, 2, 3, 4, true},
          Case{0, std::nullopt, Reachability::WiFi, 3, 4, 5, false}}) {
        SCOPED_TRACE(std::to_string(c.delay) + " days " + std::to_string(c.daysAgo.value_or(-1)));
        MainManifest::Reset();
        SettingsStore::RemoveAll();
        SettingsStore::SetInt(MainManifest::lastManifestCachePref, c.stored);
        Clock::PinCalendar(start);
        if (c.daysAgo) Utils::SetCurrentTimeToPref(MainManifest::timeCheckManifestPref);
        const std::string stamp = SettingsStore::GetText(MainManifest::timeCheckManifestPref);
        // The time was written at the start date, so moving the calendar on gives it its age: 8
        // days brings 1 March to 9 March, past the delay of 7.
        Clock::PinCalendar(start + std::chrono::days(c.daysAgo.value_or(0)));
        Network::Current().reachability = c.network;
        BundlesManager::settings()->update_manifest_delay = c.delay;

        const auto loader = MainManifest::GetManifest([](const BundleManifest*) {}, false);
        ASSERT_TRUE(loader);
        EXPECT_EQ(SettingsStore::GetInt(MainManifest::lastManifestCachePref), c.counter);
        EXPECT_EQ(loader->bundle_hash, (BundleVersion{0, 0, 0, c.multiplier}));
        EXPECT_EQ(SettingsStore::GetText(MainManifest::timeCheckManifestPref) != stamp, c.stamped);
        // Only the start of the download matters here; it is dropped so that it does not run on
        // into the next case.
        loader->Dispose();
    }
}

TEST_F(ManifestTest, OneDownloadAnswersEveryCallerAndOffersTheLanguagesItLists) {
    MOXSettings::settings().localized_local_storage = {Language::English};
    std::vector<std::string> heard;
    const auto note = [&heard](std::string who) {
        // The name is copied, since the callback may run after this call has returned; heard is
        // captured by reference and must outlive the download.
        return [&heard, who](const BundleManifest* manifest) { heard.push_back(who + (manifest ? "+" : "-")); };
    };
    const auto first = MainManifest::GetManifest(note("first"), false);
    // Even a forced request joins the download already under way, hence the same loader and a
    // single request below.
    EXPECT_EQ(MainManifest::GetManifest(note("forced"), true), first);
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::Loaded);
    // With the manifest loaded there is nothing to wait for: the callback runs inside the call and
    // no loader is returned.
    EXPECT_EQ(MainManifest::GetManifest(note("later"), false), nullptr);
    EXPECT_THAT(heard, ElementsAre("first+", "forced+", "later+"));
    EXPECT_EQ(server.Requests().size(), 1u);

    std::vector<std::string> others;
    EXPECT_THAT(*MainManifest::GetAvailableInManifes(&*MainManifest::instance, &others),
                ElementsAre(Language::English, Language::Russian));
    EXPECT_THAT(others, ElementsAre("nonlanguage.locale"));
    MOXSettings::settings().available_languages = {Language::English};
    MainManifest::UpdateAvailableLanguagesList(&*MainManifest::instance);
    EXPECT_THAT(MOXSettings::settings().available_languages, ElementsAre(Language::English, Language::Russian));
}

TEST_F(ManifestTest, SwitchedOffOrMissingItAnswersWithNothing) {
    BundlesManager::settings()->manifest_state = ManifestLogic(7); // everything, and Disabled
    bool answered = false;
    EXPECT_EQ(MainManifest::GetManifest([&](const BundleManifest* manifest) { answered = !manifest; }, false), nullptr);
    EXPECT_TRUE(answered);
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
    EXPECT_THROW(MainManifest::GetManifest(nullptr, true), std::invalid_argument);

    BundlesManager::settings()->manifest_state = ManifestLogic::CheckAll;
    server.Serve("/B/AndroidBundles/AndroidBundles", {.status = 500});
    answered = false;
    MainManifest::GetManifest([&](const BundleManifest* manifest) { answered = !manifest; }, true);
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
    EXPECT_TRUE(TakeError("Load error: HTTP 500"));
    // No manifest gives no list at all, which a caller can tell from a list without languages.
    EXPECT_EQ(MainManifest::GetAvailableInManifes(nullptr, nullptr), std::nullopt);
}

using ManagedBundleTest = BundlesTest;

TEST_F(ManagedBundleTest, AddressesAndVersionsFollowTheVersionFolder) {
    // Entries are found by exact name, case included. This name is only an ending, and the
    // language supplies the front: English gives english.locale.
    EXPECT_EQ(BundlesManager::GetBundle(".locale"), Entry(0));
    EXPECT_EQ(BundlesManager::GetBundle(".LOCALE"), nullptr);
    BundlesManager::settings()->manifest_state = ManifestLogic::CheckLanguages;
    const auto voices = Entry(BundlesManager::localizedBundle);
    voices->versionFolder = "12b";
    EXPECT_EQ(voices->GetURL(Language::English), server.Url("/B/AndroidBundles/12b/english.locale"));
    // The version comes from the digits that lead the folder's name, 12 out of 12b; without a
    // folder, as below, it is 1.
    EXPECT_EQ(voices->GetHash(), (BundleVersion{0, 0, 0, 12}));
    const auto neutral = Entry(BundlesManager::nonLocalizedBundle);
    EXPECT_EQ(neutral->GetURL(Language::None), server.Url("/B/AndroidBundles/nonlanguage.locale"));
    EXPECT_EQ(neutral->GetHash(), (BundleVersion{0, 0, 0, 1}));
    EXPECT_EQ(neutral->name(), "nonlanguage.locale");

    neutral->AllowRestartAfterError(false).AllowUpdateApp(false);
    EXPECT_EQ(neutral->loader->allowed_attempts, 0);
    // Choosing a language gives the loader its three attempts again, so a ban on restarts has to
    // be set after it.
    neutral->SetTargetLang(Language::None);
    EXPECT_EQ(neutral->loader->allowed_attempts, 3);
}

TEST_F(ManagedBundleTest, TakesItsHashFromTheManifest) {
    const auto voices = Entry(BundlesManager::localizedBundle);
    // Choosing the language is enough to have the manifest fetched. The fixture's manifest gives
    // each bundle the hash of its own name, hence the value expected.
    voices->SetTargetLang(Language::Russian);
    ASSERT_TRUE(RunUntil([] { return MainManifest::GetState() == MainManifest::State::Loaded; }));
    EXPECT_EQ(voices->GetHash(), BundleManifest::HashOf("russian.locale"));
}

TEST_F(ManagedBundleTest, ASceneThatNeedsABundleWaitsForItAndOthersLetItGo) {
    BundlesManager::settings()->manifest_state = ManifestLogic::Disabled;
    server.Serve("/B/AndroidBundles/nonlanguage.locale", {AssetBundle::Pack({{"Bell.ogg", "ring"}})});
    const auto neutral = Entry(BundlesManager::nonLocalizedBundle);
    neutral->dependentScenesArray = {"B"};
    neutral->unloadOnOtherScenes = true;
    neutral->awakePrepare = true;
    neutral->InitDependentLogic();
    EXPECT_FALSE(neutral->isLoaded());

    // The bundle is read on a thread, which the frames of a test may outrun.
    const auto reach = [](const std::string& scene) {
        // Loading does not end before the bundle that the scene needs is in, so the checks that
        // follow need no wait of their own.
        Loader::SwitchToScene(scene);
        return RunUntil([] { return !Loader::IsLoadingLevel(); });
    };
    ASSERT_TRUE(reach("B"));
    EXPECT_TRUE(neutral->isLoaded());
    Ref<SoundClip> bell;
    // Packed as Bell.ogg and found as bell: neither case nor extension counts.
    EXPECT_TRUE(neutral->TryLoadAsset("bell", bell));
    EXPECT_EQ(neutral->progress(), 1);

    ASSERT_TRUE(reach("B")); // a reload changes nothing
    EXPECT_TRUE(neutral->isLoaded());
    ASSERT_TRUE(reach("A"));
    EXPECT_FALSE(neutral->isLoaded());
    EXPECT_FALSE(neutral->TryLoadAsset("bell", bell));
    EXPECT_FALSE(neutral->IsNeedPrepareLoad()); // it is in the cache already

    // Loaded under the same name, a second load only answers.
    ASSERT_TRUE(reach("B"));
    int answers = 0;
    // The bundle is in memory, so the handler runs before LoadAsync returns and the count can be
    // read at once.
    neutral->OnNextLoad(Handler<BundleRef>([&answers](BundleRef bundle) { answers += bundle ? 1 : 0; })).LoadAsync();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(server.Requests().size(), 1u); // the second time, from the cache
}

TEST_F(ManagedBundleTest, AfterTheZeroSceneTheMarkedBundlesAreFetchedOneAfterAnother) {
    BundlesManager::settings()->manifest_state = ManifestLogic::Disabled;
    server.Serve("/B/AndroidBundles/english.locale", {AssetBundle::Pack({{"Hello.ogg", "hi"}})});
    server.Serve("/B/AndroidBundles/nonlanguage.locale", {AssetBundle::Pack({{"Bell.ogg", "ring"}})});
    for (int index : {0, 1}) Entry(index)->awakePrepare = true;
    BundlesManager::PrepareLoaders(nullptr);
    // These frames show that preparing sends nothing yet: the fetches wait until the scene with
    // build index 0 is unloaded, which is announced by hand below.
    Frames(3);
    EXPECT_TRUE(server.Requests().empty());

    Stage::SceneUnloaded()({.name = "InitScene", .buildIndex = 0});
    ASSERT_TRUE(RunUntil([&] { return Entry(0)->isLoaded() && Entry(1)->isLoaded(); }));
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[0].path, "/B/AndroidBundles/english.locale");
    EXPECT_EQ(server.Requests()[1].path, "/B/AndroidBundles/nonlanguage.locale");
}

TEST_F(ManagedBundleTest, UpdatingRefreshesTheManifestAndReloadsTheBundlesBehindATransition) {
    server.Serve("/B/AndroidBundles/nonlanguage.locale", {AssetBundle::Pack({{"Bell.ogg", "ring"}})});
    const auto neutral = Entry(BundlesManager::nonLocalizedBundle);
    neutral->LoadAsync();
    ASSERT_TRUE(
        RunUntil([&] { return neutral->isLoaded() && MainManifest::GetState() == MainManifest::State::Loaded; }));
    const BundleRef first = neutral->loadedBundle();
    const int counter = SettingsStore::GetInt(MainManifest::lastManifestCachePref);

    BundlesManager::UpdateAndReloadAllBundles();
    // The counter rises within the call, before any frame runs. The manifest's version follows
    // from it, so the new fetch asks for another version than the cached one.
    EXPECT_EQ(SettingsStore::GetInt(MainManifest::lastManifestCachePref), counter + 1);
    // The transition starts some frames later. Waiting only for its end would succeed at once,
    // before the reload had begun.
    ASSERT_TRUE(RunUntil([&] { return Loader::IsLoadingLevel(); }));
    ASSERT_TRUE(RunUntil([&] { return !Loader::IsLoadingLevel(); }));
    EXPECT_EQ(Current(), "A");
    ASSERT_TRUE(neutral->isLoaded());
    EXPECT_NE(neutral->loadedBundle(), first);
    EXPECT_EQ(std::ranges::count(server.Requests(), "/B/AndroidBundles/AndroidBundles", &TestServer::Request::path), 2);
}

TEST_F(ManagedBundleTest, TheTestersMenuOffersToUpdateTheBundles) {
    const auto& marked = Utility::HiddenMenuExtensions::Marked();
    const auto entry = std::ranges::find(marked, "AddReloadBundlesToHiddenMenu", &Utility::HiddenMenuEntry::name);
    ASSERT_NE(entry, marked.end());
    EXPECT_EQ(entry->attribute.type, Utility::HiddenMenuExtension::Utility);
    EXPECT_EQ(entry->attribute.priority, 0);
    // The alternatives of the method variant stand in the order of the enum, so the index of the
    // one held must equal the type.
    EXPECT_EQ(entry->method.index(), std::size_t(Utility::HiddenMenuExtension::Utility));
}

class NetworkWaitTest : public SceneFlowTest {
protected:
    static std::string Notice() { return WarningPanel::IsShown() ? WarningPanel::Instance()->warning_text->text : ""; }
};

// Step returns true while the wait goes on and false once it is over. The first step without a
// network stays silent and the second opens the panel.
TEST_F(NetworkWaitTest, ShowsWhyItWaitsAndEndsOnceTheNetworkIsUsable) {
    WaitAllowInternet onWiFi;
    EXPECT_FALSE(onWiFi.Step());
    EXPECT_FALSE(onWiFi.dialogVisible());

    Network::Current().reachability = Reachability::None;
    auto wait = NetworkReachabilityHandler::WaitAllowLoading();
    EXPECT_TRUE(wait->Step());
    EXPECT_FALSE(wait->dialogVisible());
    EXPECT_TRUE(wait->Step());
    EXPECT_EQ(Notice(), "Waiting for network connection");

    NetworkReachabilityHandler::isUseWiFiOnly(true);
    Network::Current().reachability = Reachability::Mobile;
    // A new reason also takes two steps before its own text is checked.
    EXPECT_TRUE(wait->Step());
    Frames();
    EXPECT_TRUE(wait->Step());
    EXPECT_EQ(Notice(), "Recommended to use WiFi only");
    EXPECT_EQ(WarningPanel::Instance()->toggle_text->text, "Using WiFi only");
    // Accepting stores the toggle as it stands. Switched off, it allows mobile data, and the next
    // step ends the wait.
    WarningPanel::Instance()->toggle->SetOn(false);
    WarningPanel::Instance()->accept_button->Click();
    EXPECT_FALSE(NetworkReachabilityHandler::isUseWiFiOnly());
    EXPECT_FALSE(wait->Step());

    bool stillWanted = false;
    Network::Current().reachability = Reachability::None;
    WaitAllowInternet given({[&] { return stillWanted; }});
    EXPECT_FALSE(given.Step());
}

// The wait does not hear the player's answer: after one it shows nothing until the network changes, and it ends only
// when the answer has made mobile data usable.
TEST_F(NetworkWaitTest, AfterAnAnswerItKeepsQuietAndTheCallerMayGiveUp) {
    NetworkReachabilityHandler::isUseWiFiOnly(true);
    Network::Current().reachability = Reachability::Mobile;
    bool stillWanted = true, display = true;
    const auto wait =
        NetworkReachabilityHandler::WaitAllowLoading([&] { return stillWanted; }, [&] { return display; });
    wait->Step();
    wait->Step();
    ASSERT_EQ(Notice(), "Recommended to use WiFi only");
    EXPECT_TRUE(WarningPanel::Instance()->toggle->IsOn());
    // The toggle is still on, so accepting keeps WiFi only and mobile data stays unusable: the
    // wait goes on without asking again.
    WarningPanel::Instance()->accept_button->Click();
    EXPECT_TRUE(NetworkReachabilityHandler::isUseWiFiOnly());
    RunFor(1);
    EXPECT_TRUE(wait->Step());
    EXPECT_FALSE(WarningPanel::IsShown());

    Network::Current().reachability = Reachability::None;
    wait->Step();
    wait->Step();
    ASSERT_EQ(Notice(), "Waiting for network connection");
    // This hides the panel while the wait goes on; giving up, further below, both ends the wait
    // and closes the panel.
    display = false;
    EXPECT_TRUE(wait->Step());
    EXPECT_FALSE(WarningPanel::IsShown());
    display = true;
    wait->Step();
    ASSERT_TRUE(WarningPanel::IsShown());
    stillWanted = false;
    EXPECT_FALSE(wait->Step());
    EXPECT_FALSE(WarningPanel::IsShown());

    Network::Current().reachability = Reachability::Mobile;
    // WiFi only is still set from above, so this new wait asks again. Its cancel button lifts the
    // setting without the toggle being touched, and the wait can end on mobile data.
    WaitAllowInternet refused;
    refused.Step();
    refused.Step();
    WarningPanel::Instance()->cancel_button->Click();
    EXPECT_FALSE(NetworkReachabilityHandler::isUseWiFiOnly());
    EXPECT_FALSE(refused.Step());
}

} // namespace
