/*
 * Checks how a bundle is downloaded: caching, retries, the change to an alternative server, broken
 * transfers, and waiting for a network. A test sets the replies of a local server, starts a
 * LoadAssetBundle and runs frames until the callback has filled `outcome`. It then compares the
 * requests the server saw, the log, and the analytics events in `reported`. The use of the
 * alternative server is a static flag of the loader, so it outlasts a single download. Before a
 * further download through Start, a test puts a fresh Outcome in place.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/net/network.h"
#include "engine/storage/file_operations.h"
#include "framework/bundles/bundles_manager.h"
#include "framework/bundles/network_wait.h"
#include "framework/core/analytics_manager.h"
#include "framework/core/debug.h"
#include "support/scene_flow_test.h"
#include "support/test_server.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

std::string Voices() { return AssetBundle::Pack({{"Hello.ogg", "sound"}}); }

/// What a download handed over, and how often.
struct Outcome {
    int calls = 0;
    BundleRef bundle;
};

class BundleDownloadTest : public SceneFlowTest {
protected:
    BundleDownloadTest() {
        Network::Current().loopbackOnly = true;
        // Short, so that a stalled request fails soon; the test of stopped progress sets its own
        // value.
        MOXSettings::settings().asset_bundle_request_timeout = 1;
        MOXDebugExtensions::SetEnabled(MOXDebug::AssetBundles, true);
        server.Serve("/Bundles/voices.locale", {Voices()});
        AnalyticsManager::OnLogEvent() += [this](const std::string& name, const AnalyticsFields* fields) {
            // Events with more fields or another key are left out. The value has to be a string,
            // as std::get throws otherwise.
            if (name == "DownloadFromServer" && fields && fields->size() == 1 &&
                fields->front().first == "asset_bundle")
                reported.push_back(std::get<std::string>(fields->front().second));
        };
    }

    /// Without `retries`, as many as a download allows by itself.
    std::shared_ptr<LoadAssetBundle> Start(const std::string& path, std::optional<int> retries = 3, bool wait = true) {
        auto load = std::make_shared<LoadAssetBundle>(server.Url(path));
        if (retries) load->AllowRestartAfterError(*retries);
        load->SetWaitNetworkReachable(wait);
        // The callback shares ownership of the outcome current at this moment. A late call from an
        // earlier load thus fills the old one and cannot count for the load under test.
        load->OnComplete(Handler<BundleRef>([outcome = outcome](BundleRef bundle) {
            ++outcome->calls;
            outcome->bundle = std::move(bundle);
        }));
        load->LoadAsync();
        return load;
    }
    bool Completes() const {
        return RunUntil([&] { return outcome->calls > 0; });
    }
    std::size_t Asked(const std::string& path) const { return Asked(server, path); }
    static std::size_t Asked(const TestServer& site, const std::string& path) {
        return std::ranges::count(site.Requests(), path, &TestServer::Request::path);
    }
    /// Bundles live under /Bundles/ of the test server, and of `other` too.
    void AddAlternative(const TestServer& other) const {
        MOXSettings::settings().asset_bundle_storage_enabled = true;
        BundlesManager::Init();
        // Set once more after Init, so that the checks of the log do not depend on what Init
        // leaves in place.
        MOXDebugExtensions::SetEnabled(MOXDebug::AssetBundles, true);
        MOXSettings::settings().global_bundle_storage_path = server.Url("/Bundles/");
        BundlesManager::settings()->global_bundle_storage_alernativePath = other.Url("/Bundles/");
    }

    TestServer server;
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
    /// What the analytics heard of downloads, in order.
    std::vector<std::string> reported;
};

TEST_F(BundleDownloadTest, ABundleComesOnceAndIsThenTakenFromTheCacheWithoutTheNetwork) {
    const auto load = Start("/Bundles/voices.locale");
    ASSERT_TRUE(Completes());
    ASSERT_TRUE(outcome->bundle);
    // Found by its lower-case name without the extension, though packed as "Hello.ogg".
    EXPECT_TRUE(outcome->bundle->Contains("hello"));
    EXPECT_EQ(load->bundle_hash, (BundleVersion{0, 0, 0, 1}));
    EXPECT_TRUE(load->IsCached());
    EXPECT_EQ(load->progress(), 1);

    // No request can succeed from here on, so the second load has to be served by the cache.
    Network::Current().reachability = Reachability::None;
    outcome = std::make_shared<Outcome>();
    Start("/Bundles/voices.locale");
    ASSERT_TRUE(Completes());
    EXPECT_TRUE(outcome->bundle);
    EXPECT_EQ(Asked("/Bundles/voices.locale"), 1u);
    EXPECT_TRUE(Logged("Cached: True"));
    EXPECT_THAT(reported, ElementsAre("Started", "Done")); // nothing for the copy in the cache
}

TEST_F(BundleDownloadTest, FailuresUseUpTheRetriesAndEndWithNothing) {
    server.Serve("/broken", {.body = "oops", .status = 500});
    server.Serve("/damaged", {"no zip at all"});
    server.Serve("/cut", {.body = Voices(), .cutAfter = 20});
    struct Case {
        std::string path;
        std::optional<int> retries;
        bool wait;
        device::Platform platform;
        // `requests` is what a row adds to the server's count, `reports` the number of analytics
        // events it causes.
        std::size_t requests, reports;
    };
    // Waiting for the network, each failure counts once; without, twice. The analytics hear of the start and of
    // each different failure; a desktop sends them nothing.
    for (const Case& c : {Case{"/broken", 0, true, device::Platform::Android, 1, 2},
                          Case{"/broken", 3, true, device::Platform::Android, 4, 2},
                          Case{"/broken", std::nullopt, true, device::Platform::Android, 4, 2},
                          Case{"/broken", 3, false, device::Platform::Android, 2, 2},
                          Case{"/damaged", 1, true, device::Platform::Windows, 1, 0},
                          Case{"/cut", 0, true, device::Platform::Android, 1, 2}}) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.retries.value_or(-1)));
        PlayOn(c.platform);
        outcome = std::make_shared<Outcome>();
        reported.clear();
        // "/broken" serves four rows, so requests are counted from here.
        const std::size_t before = Asked(c.path);
        Start(c.path, c.retries, c.wait);
        ASSERT_TRUE(Completes());
        EXPECT_EQ(outcome->bundle, nullptr);
        // With waiting, 3 retries make 1 + 3 = 4 requests. Without it a failure costs 2: the first
        // leaves 3 - 2 = 1, which the second overdraws, so there are 2 requests. The damaged
        // bundle is asked for once, though its row allows a retry.
        EXPECT_EQ(Asked(c.path) - before, c.requests);
        EXPECT_EQ(reported.size(), c.reports);
        EXPECT_TRUE(TakeError("Load error: "));
    }
    EXPECT_TRUE(Logged("Load error: Bundle is Null|Code:200"));
    EXPECT_TRUE(Logged("Load error: HTTP 500|Code:500"));
    EXPECT_TRUE(Logged("Load error: Transferred a partial file|Code:200"));
}

TEST_F(BundleDownloadTest, AFailedRequestMovesEveryLaterDownloadToTheAlternativeServer) {
    TestServer other;
    other.Serve("/Bundles/voices.locale", {Voices()});
    other.Serve("/Bundles/music.locale", {Voices()});
    AddAlternative(other);
    // Replaces the good reply set up by the fixture.
    server.Serve("/Bundles/voices.locale", {.body = "down", .status = 503});

    // No retries are allowed, so the success shows that changing the server does not cost one.
    const auto load = Start("/Bundles/voices.locale", 0);
    ASSERT_TRUE(Completes());
    EXPECT_TRUE(outcome->bundle);
    EXPECT_TRUE(LoadAssetBundle::isUsingAlternativeServer);
    EXPECT_TRUE(TakeError("Change server from: " + server.Url("/Bundles/") + " to: " + other.Url("/Bundles/")));
    EXPECT_THAT(reported, ElementsAre("Started", "Change server", "Done"));

    outcome = std::make_shared<Outcome>();
    // This bundle was not asked for before, and still goes straight to the other server.
    Start("/Bundles/music.locale", 0);
    ASSERT_TRUE(Completes());
    EXPECT_TRUE(outcome->bundle);
    EXPECT_EQ(Asked("/Bundles/music.locale"), 0u);
}

TEST_F(BundleDownloadTest, AMissingBundleAsksForAnUpdateOnAPlayerAndEndsWithNothingOnAMacOrWindowsDesktop) {
    // Runs on through both loops, because one server counts the requests of all four platforms.
    std::size_t asked = 0;
    for (const device::Platform desktop : {device::Platform::Windows, device::Platform::MacOS}) {
        PlayOn(desktop);
        outcome = std::make_shared<Outcome>();
        Start("/Bundles/gone.locale");
        ASSERT_TRUE(Completes());
        // Retries were allowed here too, but a missing bundle uses none of them.
        EXPECT_EQ(outcome->bundle, nullptr);
        EXPECT_EQ(Asked("/Bundles/gone.locale"), ++asked);
    }

    for (const device::Platform player : {device::Platform::Android, device::Platform::Linux}) {
        SCOPED_TRACE(int(player));
        PlayOn(player);
        outcome = std::make_shared<Outcome>();
        const auto load = Start("/Bundles/gone.locale");
        // On a player the panel takes the place of the callback: the load stays open and asks no
        // further.
        ASSERT_TRUE(RunUntil([&] { return WarningPanel::IsShown(); }));
        EXPECT_EQ(reported.back(), "Not found " + server.Url("/Bundles/gone.locale"));
        RunFor(5);
        EXPECT_EQ(outcome->calls, 0);
        EXPECT_FALSE(load->isDone());
        EXPECT_EQ(Asked("/Bundles/gone.locale"), ++asked);
        // The load has not ended by itself, so it is disposed of before the next platform is
        // tried.
        load->Dispose();
        WarningPanel::Hide();
        ASSERT_TRUE(RunUntil([&] { return !WarningPanel::IsShown(); }));
    }
}

TEST_F(BundleDownloadTest, ARetryWaitsThreeSecondsAlsoWhenTheDownloadDoesNotWaitForTheNetwork) {
    server.Serve("/broken", {.body = "oops", .status = 500});
    // A failure costs two of the three retries here, so the second one ends the load.
    Start("/broken", 3, /*wait=*/false);
    ASSERT_TRUE(RunUntil([&] { return Asked("/broken") == 1; }));
    RunFor(2.5f);
    // 2.5 s are too few for the retry and 3.5 s are enough, which encloses the three seconds.
    EXPECT_EQ(Asked("/broken"), 1u);
    RunFor(1);
    EXPECT_EQ(Asked("/broken"), 2u);
    ASSERT_TRUE(Completes());
    EXPECT_TRUE(TakeError("Load error: HTTP 500"));
}

TEST_F(BundleDownloadTest, ADownloadThatBreaksOffPartWayIsTakenFromTheAlternativeServer) {
    TestServer other;
    AddAlternative(other);
    struct Case {
        std::string path;
        TestServer::Reply reply;
    };
    // A stall runs into the request's own time-out; a cut ends the transfer with an error.
    for (const Case& c : {Case{"/Bundles/stall.locale", {.body = Voices(), .stallAfter = 10}},
                          Case{"/Bundles/cut.locale", {.body = Voices(), .cutAfter = 10}}}) {
        SCOPED_TRACE(c.path);
        // The first case sets this static flag; left standing, it would send the second straight
        // to the other server.
        LoadAssetBundle::isUsingAlternativeServer = false;
        server.Serve(c.path, c.reply);
        other.Serve(c.path, {Voices()});
        outcome = std::make_shared<Outcome>();
        Start(c.path, 0);
        ASSERT_TRUE(Completes());
        EXPECT_TRUE(outcome->bundle);
        // One request to each server: with no retries the break moves the download on instead of
        // ending it.
        EXPECT_EQ(Asked(c.path), 1u);
        EXPECT_EQ(Asked(other, c.path), 1u);
        EXPECT_TRUE(TakeError("Change server from: "));
        // A break that is reported as an error must not be treated as a short download.
        EXPECT_FALSE(Logged("not fully"));
    }
}

TEST_F(BundleDownloadTest, AShortDownloadWithoutAnErrorIsAskedForAgainAndAThirdInARowCountsAsAFailure) {
    TestServer other;
    AddAlternative(other);
    other.Serve("/Bundles/short.locale", {Voices()});
    // Announces 10 bytes more than it sends.
    server.Serve("/Bundles/short.locale", {.body = Voices(), .announced = Voices().size() + 10});
    Start("/Bundles/short.locale", 0);
    ASSERT_TRUE(Completes());
    EXPECT_EQ(outcome->bundle, nullptr);
    // The repeats do not draw on the retries, of which there are none, and do not change the
    // server.
    EXPECT_EQ(Asked("/Bundles/short.locale"), 3u);
    EXPECT_THAT(other.Requests(), SizeIs(0));
    // The size is learnt only when the headers come in a frame before the end of the body.
    EXPECT_TRUE(Logged(
        fmt::format("Bundle was loaded not fully: {}:{}/", server.Url("/Bundles/short.locale"), Voices().size())));
    EXPECT_TRUE(TakeError("Load error: Not fully downloaded"));
    // One event for each of the three short replies, and a last one for the failure they add up
    // to.
    EXPECT_THAT(reported, ElementsAre("Started", "Not fully downloaded", "Not fully downloaded", "Not fully downloaded",
                                      "Not fully downloaded"));
}

TEST_F(BundleDownloadTest, ADownloadWhoseProgressStopsIsGivenUpAsATimeoutFiveSecondsLater) {
    MOXSettings::settings().asset_bundle_request_timeout = 0; // the request itself waits for ever
    server.Serve("/stall", {.body = Voices(), .stallAfter = 10});
    const auto load = Start("/stall", 0);
    ASSERT_TRUE(RunUntil([&] { return load->progress() > 0; }));
    // Taken once bytes have arrived, since the five seconds run from the last progress.
    const auto stalled = std::chrono::steady_clock::now();
    ASSERT_TRUE(Completes());
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - stalled;
    EXPECT_GT(waited.count(), 4.9);
    EXPECT_LT(waited.count(), 5.8);
    EXPECT_EQ(outcome->bundle, nullptr);
    EXPECT_TRUE(TakeError("Load error: Timeout. URL: " + server.Url("/stall")));
    // The part that did arrive must not pass for a cached bundle.
    EXPECT_FALSE(BundleRequest::IsCached(server.Url("/stall"), {0, 0, 0, 1}));
}

TEST_F(BundleDownloadTest, WithoutANetworkItWaitsOrSkips) {
    Network::Current().reachability = Reachability::None;
    Start("/Bundles/voices.locale", 3, /*wait=*/false);
    // A load told not to wait still calls back, with nothing, so its caller is not left hanging.
    ASSERT_TRUE(Completes());
    EXPECT_EQ(outcome->bundle, nullptr);
    EXPECT_TRUE(Logged("Skip Load: " + server.Url("/Bundles/voices.locale") + " Not Reachable network"));

    outcome = std::make_shared<Outcome>();
    Start("/Bundles/voices.locale");
    RunFor(2);
    EXPECT_EQ(outcome->calls, 0);
    Network::Current().reachability = Reachability::Mobile;
    // A mobile network is not enough while Wi-Fi is required.
    WaitAllowInternet::isUseWiFiOnly = true;
    RunFor(1);
    EXPECT_EQ(outcome->calls, 0);
    WaitAllowInternet::isUseWiFiOnly = false;
    ASSERT_TRUE(Completes());
    EXPECT_TRUE(outcome->bundle);
    // One request over both loads: the skipped one sent none.
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(BundleDownloadTest, AnAddressThatIsNotHttpsIsReadAsAFile) {
    const std::string file = Scratch() + "/streaming/voices.locale";
    MakeFolder(Scratch() + "/streaming");
    WriteFile(file, Voices());
    // Built by hand, as Start would turn the path into an address on the server.
    auto load = std::make_shared<LoadAssetBundle>(file);
    load->OnComplete(Handler<BundleRef>([outcome = outcome](BundleRef bundle) {
        ++outcome->calls;
        outcome->bundle = std::move(bundle);
    }));
    load->LoadAsync();
    ASSERT_TRUE(Completes());
    EXPECT_TRUE(outcome->bundle);
    EXPECT_TRUE(Logged("Start Local load: " + file));

    // Without a receiver the load still finishes, but reports that nobody takes the bundle.
    const auto unheard = std::make_shared<LoadAssetBundle>(file);
    unheard->LoadAsync();
    ASSERT_TRUE(RunUntil([&] { return unheard->isDone(); }));
    EXPECT_TRUE(TakeError("Load 'voices.locale' bundle has no receiver for OnComplete callback."));

    // Cuts "https" to "http". The address is then looked up as a file, and the server gets no
    // request.
    auto plain = std::make_shared<LoadAssetBundle>("http" + server.Url("/Bundles/voices.locale").substr(5));
    plain->OnComplete(Handler<BundleRef>([outcome = outcome](BundleRef bundle) { outcome->bundle = bundle; }));
    plain->LoadAsync();
    ASSERT_TRUE(RunUntil([&] { return plain->isDone(); }));
    // `outcome` still held the file's bundle, so the null shows that the callback ran and was
    // handed nothing.
    EXPECT_EQ(outcome->bundle, nullptr);
    EXPECT_THAT(server.Requests(), SizeIs(0));
}

} // namespace
