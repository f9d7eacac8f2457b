/*
 * Drives the loading of store pages against a test server, from the address asked for to the
 * record that is parsed, cached and handed to callbacks. The fixture points the web endpoints at
 * that server and offers three ways in: a request that may be skipped, a forced one that is waited
 * for, and the Android parser alone. Answers come later than the call, so tests wait with RunUntil
 * until a callback has been heard. The cache file and the stored update time outlive a single call
 * and decide whether the next one asks the server at all.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/scene/fields.h"
#include "engine/storage/file_operations.h"
#include "engine/storage/json.h"
#include "engine/storage/settings_store.h"
#include "framework/services/account_info.h"
#include "framework/services/application_info_loader.h"
#include "framework/services/web_endpoints.h"
#include "support/game_test.h"
#include "support/test_server.h"

namespace {

using namespace MOX;
using namespace MOX::AppStore;
using namespace std::chrono_literals;
using device::Platform;
using device::SystemLanguage;
using Record = ApplicationInfo::Record;

const std::string kAppPath = "/store/apps/details", kLookupPath = "/us/lookup";
const std::string kLookup = R"({"resultCount": 1, "results": [{"trackName": "Salon", "trackId": 9876543210}]})";

// The smallest page that fills the fields the tests look at. The first image is a trap: "=w24"
// must not be taken for the "=w240" that marks the icon. The name holds an encoded apostrophe,
// which the parser drops, giving "Toms salon".
std::string AndroidPage(const std::string& description = "Snip") {
    return R"(<html><img src="logo=w24"><img src="icon=w240-h480"><h1 itemprop="name"><span>Tom&#39;s salon</span>)"
           R"(<a href="/store/apps/dev?id=5"><i data-screenshot-item-index="0" srcset="shot 2x">)"
           R"(<meta itemprop="description" content=")" +
           description + R"("><b>Current Version</b><b>2.4.1</b>)";
}

class StorePagesTest : public GameTest {
protected:
    StorePagesTest() {
        WebEndpoints& web = WebEndpoints::Current();
        // The server is a member and so is already built when the constructor's body runs, which
        // lets its address be used here.
        web.android_store = web.ios_store = web.ios_lookup = server.Url();
        std::filesystem::current_path(Scratch()); // refused pages are written to the working folder
    }

    // Returns the request that the caller now waits on, or nothing when the known record is recent
    // enough; the callback is told in both cases.
    std::optional<WebRequest> Ask(bool force = false) {
        return ApplicationInfo::UpdateCurrent({this, [this](const Record& info) { heard.push_back(info); }}, force);
    }
    Record Refresh() {
        heard.clear();
        Ask(/*force=*/true);
        EXPECT_TRUE(RunUntil([&] { return !heard.empty(); }));
        // at() throws if the wait ran out with nothing heard, where plain indexing would read past
        // the end.
        return heard.at(0);
    }
    static Record Parse(std::string_view page) {
        return ApplicationInfoLoader(Platform::Android, {}).ParseAndroidPage(page);
    }
    std::string CacheFile() const { return Scratch() + "/cache/AppStoreInfo.json"; }

    TestServer server;
    // Answers in the order they came. A null entry stands for a refresh that failed.
    std::vector<Record> heard;
};

TEST_F(StorePagesTest, TheCacheComesBeforeTheShippedRecord) {
    PlayOn(Platform::Linux);
    EXPECT_FALSE(ApplicationInfo::GetCurrent());
    // The key that no field matches must not spoil the rest of the cached record.
    WriteFile(CacheFile(), R"({"trackName": "Cached", "unknown": 1})");
    PlayOn(Platform::Android);
    EXPECT_EQ(ApplicationInfo::GetCurrent()->name(), "Cached");
}

TEST_F(StorePagesTest, TheShippedRecordStandsInForADamagedCache) {
    WriteFile(CacheFile(), R"({"trackName": "Cac)");
    EXPECT_EQ(ApplicationInfo::GetCurrent()->name(), device::Device::kAppName);
    EXPECT_TRUE(TakeError("Read AppStore Info from Cache"));
}

TEST_F(StorePagesTest, OneRequestServesAllWhoWaitAndTheNextTwoDays) {
    server.Serve(kAppPath, {AndroidPage()});
    // A stored time that can't be read must count as no time at all, or the first request would be
    // held back.
    SettingsStore::SetText("AppStoreInfoUpdateTime", "garbage");
    const auto request = Ask();
    ASSERT_TRUE(request);
    // A forced call while a request is under way joins it instead of starting a second one.
    EXPECT_EQ(Ask(/*force=*/true), request);
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));

    // 47 hours is still within the two days, so no request starts. The callback is told at once
    // from the known record, which makes the third answer: two who waited and this one.
    Clock::PinCalendar(Clock::Calendar() + 47h);
    EXPECT_FALSE(Ask());
    EXPECT_EQ(heard, std::vector(3, ApplicationInfo::GetCurrent()));
    // Both sides are parsed before they are compared, so spacing in the cache file doesn't matter.
    // The screenshot loses its " 2x" and the developer link its leading slash.
    EXPECT_EQ(ParseJson(ReadFile(CacheFile())), ParseJson(R"({
        "artworkUrl100": "icon=w240-h480", "ipadScreenshotUrls": ["shot"], "trackName": "Toms salon",
        "description": "Snip", "trackId": "", "artistId": "store/apps/dev?id=5", "version": "2.4.1",
        "bundleId": "com.dividurero.hairsalon", "updateDisabled": false})"));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, kAppPath + "?id=com.dividurero.hairsalon&hl=en");
    EXPECT_THAT(server.Requests()[0].headers["User-Agent"], testing::StartsWith("Mozilla/5.0 (Windows; U;"));

    // The calendar is already pinned, so this adds up to 49 hours after the refresh, past the two
    // days.
    Clock::PinCalendar(Clock::Calendar() + 2h);
    EXPECT_TRUE(Ask());
}

TEST_F(StorePagesTest, CallbacksThatThrowOrAskAgainLeaveNobodyWaiting) {
    server.Serve(kAppPath, {AndroidPage()});
    // The callback asks again while answers are being handed out and then throws. Neither may stop
    // the others: the inner Ask and the one made below are both heard, which gives the two entries
    // checked at the end.
    const auto askAndThrow = [this](const Record&) {
        Ask();
        throw std::runtime_error("clumsy");
    };
    ApplicationInfo::UpdateCurrent({this, askAndThrow}, false);
    Ask();
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector(2, ApplicationInfo::GetCurrent()));
    EXPECT_TRUE(TakeError("clumsy"));
}

TEST_F(StorePagesTest, TheEditorAsksTheLookupAndCachesNothing) {
    PlayOn(Platform::Editor);
    server.Serve(kLookupPath, {kLookup});
    // The id is a JSON number too large for 32 bits and has to come out as the same digits in
    // text.
    EXPECT_EQ(Refresh()->trackId, "9876543210");
    EXPECT_EQ(ApplicationInfo::GetCurrent()->name(), "Salon");
    EXPECT_FALSE(FileExists(CacheFile()));
    EXPECT_FALSE(SettingsStore::Has("AppStoreInfoUpdateTime"));
}

TEST_F(StorePagesTest, ABadAnswerIsHeardAsNullAndEndsTheRefresh) {
    // Each row gives a platform, the reply and the log line it must leave. The replies fail at
    // different steps: the transfer, an empty body, the parsing, a page without an icon, and
    // lookups that are empty, cut short or hold the wrong type.
    const std::tuple<Platform, TestServer::Reply, const char*> answers[] = {
        {Platform::Android, {.body = AndroidPage(), .cutAfter = 90}, "Load Application Page error:"},
        {Platform::Android, {""}, "Application info loaded empty data"},
        {Platform::Android, {R"(<p><img src="=w240"> itemprop="name"><b>&#39<)"}, "Parse Application Page"},
        {Platform::Android, {R"(<p><img src="small">)"}, "Parse wrong Applciation page"},
        {Platform::IOS, {R"({"results": []})"}, "AppiOSLookup is empty"},
        {Platform::IOS, {kLookup.substr(0, 40)}, "malformed JSON"},
        {Platform::IOS, {R"({"results": [{"ipadScreenshotUrls": 3}]})"}, "a list"},
    };
    for (const auto& [platform, reply, line] : answers) {
        PlayOn(platform);
        server.Serve(platform == Platform::IOS ? kLookupPath : kAppPath, reply);
        EXPECT_FALSE(Refresh()) << line;
        // Some of these lines are logged as errors and others as plain messages, so either one
        // will do.
        EXPECT_TRUE(TakeError(line) || Logged(line)) << line;
    }
    // The page without an icon was kept for a later look, and the iOS answers that followed didn't
    // overwrite it.
    EXPECT_EQ(ReadFile("LastPageAdContent.data"), R"(<p><img src="small">)");
    // A failed refresh leaves no update time, so it doesn't hold back the next attempt for two
    // days.
    EXPECT_FALSE(SettingsStore::Has("AppStoreInfoUpdateTime"));
    EXPECT_EQ(ApplicationInfo::GetCurrent()->name(), device::Device::kAppName);
}

TEST_F(StorePagesTest, APageCutAnywhereGivesWholeFieldsOnly) {
    const std::string page = AndroidPage();
    const Data whole = WriteValue(*Parse(page)), blank = WriteValue(ApplicationInfo());
    // The position of the quote that closes the icon's address. A cut of exactly this size leaves
    // the quote out, so the page counts only from one character more.
    const std::size_t iconEnd = page.find("\"><h1");
    for (std::size_t size = 0; size < page.size(); ++size) {
        const Record info = Parse(page.substr(0, size));
        ASSERT_EQ(bool(info), size > iconEnd) << size;
        const Data read = info ? WriteValue(*info) : blank;
        // A cut may lose a field but must not leave half of one: each value equals that of the
        // whole page or that of an empty record.
        for (const auto& [key, value] : read.Entries()) EXPECT_TRUE(value == whole[key] || value == blank[key]) << size;
    }
}

TEST_F(StorePagesTest, LongPagesAndDescriptionsAreShortened) {
    // The letter takes two bytes in UTF-8, which shows that the limit counts letters: 100 of them,
    // 200 bytes, pass unchanged, while 101 are cut to 95 and three dots.
    const auto letters = [](int count) {
        std::string text;
        while (count--) text += "я";
        return text;
    };
    EXPECT_EQ(Parse(AndroidPage(letters(100)))->description, letters(100));
    EXPECT_EQ(Parse(AndroidPage(letters(101)))->description, letters(95) + "...");

    // An early icon, a long gap and then a full page, filled up to exactly 400,000 characters. At
    // that size the page is read from its start and the early icon wins; one character more and
    // its beginning is skipped, so the later icon is found.
    std::string page = R"(<p><img src="early=w240">)" + std::string(350'000, ' ') + AndroidPage();
    page.resize(400'000);
    EXPECT_EQ(Parse(page)->iconURL(), "early=w240");
    EXPECT_EQ(Parse(page + " ")->iconURL(), "icon=w240-h480");
    // An image tag at the very first character leaves the icon empty, though a record is still
    // returned.
    EXPECT_EQ(Parse(R"(<img src="a">)" + AndroidPage())->iconURL(), "");
}

TEST_F(StorePagesTest, AddressesNameThePagesLanguageOrTheStoresCountry) {
    using Loader = ApplicationInfoLoader;
    // Android takes the language, sv, where iOS takes the store's country, se. Hebrew leads to the
    // us store.
    EXPECT_EQ(Loader::GetAndroidAppInfoURL("a.b", SystemLanguage::Swedish), server.Url(kAppPath + "?id=a.b&hl=sv"));
    EXPECT_EQ(Loader::GetiOSAppInfoURL("a.b", SystemLanguage::Swedish), server.Url("/se/lookup?bundleId=a.b"));
    EXPECT_EQ(Loader::GetiOSAppInfoURLByiTunesId("12", SystemLanguage::Hebrew), server.Url("/us/lookup?id=12"));
}

TEST_F(StorePagesTest, ADevelopersFirstAppIsLookedForBetweenThePagesMargins) {
    // The outer optional tells whether an answer has come, the inner one whether an app was found.
    // AccountInfo is a temporary, gone before the wait begins, so the load must keep the callback
    // alive by itself.
    const auto firstApp = [&](Platform platform, const char* account) {
        std::optional<AccountInfo::AppId> found;
        AccountInfo(platform, [&](const AccountInfo::AppId& id) { found.emplace(id); }).LoadMostImportantApp(account);
        EXPECT_TRUE(RunUntil([&] { return found.has_value(); }));
        return found.value().value_or("none");
    };
    // The text must not be longer than size: the subtraction is unsigned and would wrap to a huge
    // count.
    const auto padded = [](std::string text, std::size_t size) { return text.append(size - text.size(), ' '); };
    const auto link = [](std::string id) { return "<a href=\"/store/apps/details?id=" + id + "\">"; };
    const auto target = [](std::string id) { return "&quot;targetId&quot;:&quot;" + id + "&quot;"; };

    EXPECT_EQ(firstApp(Platform::Android, "store/apps/dev?id=5"), "none");
    EXPECT_TRUE(Logged("Load Account page error:"));
    EXPECT_EQ(server.Requests().at(0).path, "/store/apps/dev?id=5&hl=en");
    // The advert stands at the very start and the footer 20,000 characters before the end; both
    // lie in the margins and are passed over. "ours" begins at 190,000 and is the only link
    // between them.
    const std::string head = padded(link("advert"), 190'000), tail = padded(link("footer"), 20'000);
    for (const auto& [page, id] :
         {std::pair{head + link("ours") + tail, "ours"}, {head + tail, "none"}, {head, "none"}}) {
        server.Serve("/store/apps/dev", {page});
        EXPECT_EQ(firstApp(Platform::Android, "store/apps/dev?id=5"), id);
    }
    // The id is taken from the first target after the store's own app address, so "1", which
    // stands before it, is not chosen.
    server.Serve("/us/developer/id7",
                 {padded("", 15'000) + target("1") + server.Url("/us/app/") + target("2") + padded("", 85'000)});
    EXPECT_EQ(firstApp(Platform::IOS, "7"), "2");
}

} // namespace
