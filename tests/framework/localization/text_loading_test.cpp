/*
 * Loads text tables from a test server, the cache folder and the app's resources, and checks which
 * table the game ends up with when one of them fails. The fixture points the table address at the
 * server; LoadGerman then clears the current table, runs one load to its end and returns the play
 * button's text, which tells the sources apart. A test sets up the server or the cache first and
 * then calls it. The cache stays in place between calls within a test, so their order matters.
 */
#include <filesystem>

#include "engine/core/files.h"
#include "engine/storage/file_operations.h"
#include "framework/localization/loadable_lang_text.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "support/game_test.h"
#include "support/test_server.h"

namespace {

using namespace MOX;
using namespace MOX::Localization;
using SceneManagement::SceneLoaderBase;
using enum Language;

// "Spielen" cannot be mistaken for the English "Play", so the text alone shows whether the German
// table was used. Tests cut this string short to get damaged JSON.
const std::string kTable = R"({"data": [{"key": "play_btn", "text": "Spielen"}]})";

/// English ships with the app; every other table is on a server.
class TextLoadingTest : public GameTest {
protected:
    TextLoadingTest() {
        // Only the start of the address: the load adds the language in lower case and an extension
        // for the format, as in Textgerman.json.
        MOXSettings::settings().localized_text_path.prefix = server.Url("/LanguageText/Text");
        MOXSettings::settings().localized_local_storage = {English};
    }

    /// What the play button says once a German table has been asked for, and its load is over.
    static std::string LoadGerman(TextFormat format = TextFormat::JsonSingleRoot) {
        // Without this, a load that brings nothing would still show the text of the one before.
        LocalizationManager::localization_text(nullptr);
        const auto load = std::make_shared<LoadableLangText>(MOXSettings::settings().localized_text_path, format,
                                                             &LocalizationManager::ResultLoadTextHandler, German);
        // Returns before the load is over; RunUntil keeps the game going until it is, and the
        // handler has then put the table in place, if there is one.
        load->LoadAsync();
        EXPECT_TRUE(RunUntil([&] { return load->isDone(); }));
        return LocalizationManager::localization_text() ? LocalizationManager::GetString("play_btn") : "no table";
    }

    void Serve(TestServer::Reply reply) { server.Serve("/LanguageText/Textgerman.json", std::move(reply)); }
    std::string CacheFolder() const { return Scratch() + "/cache/CachedText"; }
    // The app's version is part of the name, so a new version does not find tables cached by an
    // old one: 0.9 would look for Textgerman0.9.t.
    std::string CacheFile() const {
        return fmt::format("{}/Textgerman{}.t", CacheFolder(), device::Device::kAppVersion);
    }

    TestServer server;
};

// The file cached by version 0.9 must not be used. The first load fetches the table and stores it
// unchanged; the second reads it from the cache, which is why the server sees a single request.
TEST_F(TextLoadingTest, ATableIsDownloadedOnceForEachVersionOfTheApp) {
    WriteFile(CacheFolder() + "/Textgerman0.9.t", R"({"data": [{"key": "play_btn", "text": "old"}]})");
    Serve({kTable});
    EXPECT_EQ(LoadGerman(), "Spielen");
    EXPECT_EQ(ReadFile(CacheFile()), kTable);
    EXPECT_EQ(LoadGerman(), "Spielen");
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), German);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(TextLoadingTest, TheFirstSceneWaitsForItsTextsOrTheirStandIn) {
    device::Device::Described().language = "Russian";
    // The answer stops after three bytes, which keeps the load open until EndStalls.
    server.Serve("/LanguageText/Textrussian.json", {.body = "garbage", .stallAfter = 3});
    app::StartGame();
    EXPECT_FALSE(LocalizationManager::localization_text());
    // Waits for the request first, so that the two seconds are spent with a load really under way.
    ASSERT_TRUE(RunUntil([&] { return !server.Requests().empty(); }));
    RunFor(2);
    EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "InitScene");

    // The rest of the answer turns out not to be JSON, so English texts stand in and the menu
    // opens. The chosen language remains Russian; only `loaded_text_lang` tells that the texts are
    // English.
    server.EndStalls();
    ASSERT_TRUE(RunUntil([] { return SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; }));
    EXPECT_EQ(LocalizationManager::GetLanguage(), Russian);
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), English);
    EXPECT_TRUE(TakeError("malformed JSON"));
}

TEST_F(TextLoadingTest, AnXmlTableHasItsOwnAddress) {
    server.Serve("/LanguageText/Textgerman.xml",
                 {R"(<LocalizationText><data><String key="play_btn" text="Los"/></data></LocalizationText>)"});
    EXPECT_EQ(LoadGerman(TextFormat::XmlSeveralRoot), "Los");
}

TEST_F(TextLoadingTest, TheMainLanguageStandsInForABadAnswer) {
    // The flag says whether the load reports an error of its own. A bad status, a broken
    // connection or JSON without data is passed over quietly; content that cannot be parsed is
    // reported. All of them end with English.
    const std::pair<TestServer::Reply, bool> answers[] = {
        {{.body = kTable, .status = 500}, false},
        {{.body = kTable, .cutAfter = 20}, false},
        {{""}, false},
        {{R"({"error": "busy"})"}, false},
        {{kTable.substr(0, 20)}, true},
        {{"\xFF<html>"}, true},
    };
    // No bad answer may reach the cache. That also makes each round ask the server again.
    for (const auto& [reply, isMalformed] : answers) {
        Serve(reply);
        EXPECT_EQ(LoadGerman(), "Play") << reply.body;
        EXPECT_EQ(TakeError("LoadableLangText"), isMalformed) << reply.body;
        EXPECT_FALSE(FileExists(CacheFile()));
    }
    EXPECT_TRUE(Logged("Text file for German not found !"));
}

TEST_F(TextLoadingTest, ABadCachedFileIsDeletedAndFetchedAgain) {
    // Nothing is served yet, so once the damaged file is deleted only English is left.
    WriteFile(CacheFile(), kTable.substr(0, 20));
    EXPECT_EQ(LoadGerman(), "Play");
    EXPECT_TRUE(TakeError("LoadableLangText: Read cache error:"));
    EXPECT_FALSE(FileExists(CacheFile()));

    // An empty cached file does not count as a table either: it is replaced by the one from the
    // server.
    WriteFile(CacheFile(), "");
    Serve({kTable});
    EXPECT_EQ(LoadGerman(), "Spielen");
    EXPECT_EQ(ReadFile(CacheFile()), kTable);
}

TEST_F(TextLoadingTest, TroubleWithTheCacheNeverStopsALoad) {
    Serve({kTable});
    // A file where the folder should be lets the cache be neither read nor written, yet the
    // downloaded table is still used.
    WriteFile(CacheFolder(), "a file in the folder's place");
    EXPECT_EQ(LoadGerman(), "Spielen");
    EXPECT_TRUE(TakeError("LoadableLangText"));

    // The file has to go before a folder of that name can be made. Now the folder exists, but a
    // directory sits where the table should be written.
    RemoveFile(CacheFolder());
    WriteFile(CacheFile() + "/inside", "a folder in the file's place");
    EXPECT_EQ(LoadGerman(), "Spielen");
    EXPECT_TRUE(TakeError("LoadableLangText: Write cache error:"));
}

// Normalizing resolves every "..", so a path that climbed out, or went deeper, would show a
// different parent folder.
TEST_F(TextLoadingTest, NoAddressLeadsOutOfTheCacheFolder) {
    for (const char* url : {"https://example.com/../../x", "https://example.com/..", "..\\..\\x", ""})
        EXPECT_EQ(std::filesystem::path(*LoadableLangText::GetCachePath(url)).lexically_normal().parent_path(),
                  CacheFolder());
}

TEST_F(TextLoadingTest, AMissingOrDamagedResourceFallsBackOnce) {
    // A prefix without a server makes the load read from the app's resources.
    MOXSettings::settings().localized_text_path.prefix = "Tables/";
    WriteFile(Scratch() + "/german.json", "{");
    Resources::Add({.path = "Tables/german", .kind = "text", .file = Scratch() + "/german.json"});

    EXPECT_EQ(LoadGerman(), "no table");
    EXPECT_TRUE(TakeError("LoadableLangText: could not read resources Tables/german\n"));
    EXPECT_TRUE(Logged("Text file for German not found !"));
    EXPECT_TRUE(Logged("Text file for English not found !"));
}

// The load still finishes, or LoadGerman would wait in vain. But the result handler is not called,
// so no missing file is logged and English does not stand in.
TEST_F(TextLoadingTest, ACsvLoadIsRefusedWithoutAnAnswer) {
    EXPECT_EQ(LoadGerman(TextFormat::Obsolete), "no table");
    EXPECT_TRUE(TakeError("LoadableLangText are not supported text format Obsolete"));
    EXPECT_FALSE(Logged("not found"));
    EXPECT_TRUE(server.Requests().empty());
}

} // namespace
