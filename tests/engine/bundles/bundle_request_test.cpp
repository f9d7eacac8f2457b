/*
 * Fetches asset bundles from a local test server and checks what opens, what fails and what lands
 * in the cache folder. Fetch runs frames until a request is done and hands it back, so its result
 * can be read at once; CacheFiles lists what the cache then holds. A request without a bundle
 * tells why through an error, a note of damage or a mark that it came short, and a download of
 * that kind must leave no file behind. Cache names, archive limits and the manifest are tested
 * without a download.
 */
#include "engine/bundles/bundle_request.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/net/network.h"
#include "engine/render/bitmap.h"
#include "engine/storage/file_operations.h"
#include "engine/storage/folders.h"
#include "support/engine_test.h"
#include "support/test_server.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr BundleVersion kFirst{0, 0, 0, 1}, kSecond{0, 0, 0, 2};

// Three entries that a bundle offers and three it must leave out: a path that climbs out, code,
// and a rooted path. Hello.ogg holds no sound, so opening a bundle must not decode it.
std::string VoicesZip() {
    return AssetBundle::Pack({{"Hello.ogg", "not decoded yet"},
                              {"Flag.png", EncodePng(Bitmap(3, 2, Pixel::From({1, 0, 0, 1})))},
                              {"words/Note.txt", "a note"},
                              {"../Escape.ogg", "outside"},
                              {"plugin.so", "code"},
                              {"/Rooted.txt", "rooted"}});
}

class BundleRequestTest : public EngineTest {
protected:
    BundleRequestTest() {
        Network::Current().loopbackOnly = true;
        server.Serve("/voices.locale", {VoicesZip()});
    }

    static BundleRequest Fetch(BundleRequest request) {
        EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
        return request;
    }
    BundleRequest Fetch(const std::string& path, const BundleVersion& version = kFirst) {
        return Fetch(BundleRequest::Get(server.Url(path), version, {.timeoutSeconds = 10}));
    }
    static std::vector<std::string> CacheFiles() {
        std::vector<std::string> files;
        std::error_code none;
        // With an error code given, a missing folder yields an empty walk instead of an exception.
        for (const auto& file : fs::recursive_directory_iterator(Folders::Current().cache + "/Bundles", none))
            if (file.is_regular_file()) files.push_back(file.path().filename().string());
        return files;
    }

    TestServer server;
};

TEST_F(BundleRequestTest, ADownloadOpensAsDataOnlyAndIsThenReadFromTheCache) {
    // The query is no part of the bundle's name or of its key in the cache: the later fetch
    // without it finds the same copy.
    const BundleRequest first = Fetch("/voices.locale?x=1");
    ASSERT_TRUE(first.Bundle()) << first.Error() << first.Damage();
    EXPECT_FALSE(first.FromCache());
    EXPECT_EQ(first.Progress(), 1);
    EXPECT_EQ(first.Bundle()->name(), "voices.locale");
    // Names lose folder and extension and are found whatever their case. The kind must still
    // match, so Note is no clip.
    EXPECT_THAT(first.Bundle()->GetAllAssetNames(), ElementsAre("Hello", "Flag", "Note"));
    const Ref<Sprite> flag = first.Bundle()->LoadSprite("flag");
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->texture->Width(), 3);
    EXPECT_EQ(flag->Name(), "Flag");
    EXPECT_EQ(first.Bundle()->LoadText("note"), "a note");
    EXPECT_EQ(first.Bundle()->LoadClip("HELLO")->Name(), "Hello");
    EXPECT_EQ(first.Bundle()->LoadClip("Note"), nullptr);
    EXPECT_TRUE(BundleRequest::IsCached(server.Url("/voices.locale"), kFirst));

    const std::size_t asked = server.Requests().size();
    const BundleRequest again = Fetch("/voices.locale");
    EXPECT_TRUE(again.FromCache());
    ASSERT_TRUE(again.Bundle());
    EXPECT_EQ(again.Bundle()->LoadText("Note"), "a note");
    // The same count shows that the server was not asked at all, not even whether its copy had
    // changed.
    EXPECT_EQ(server.Requests().size(), asked);

    // Another version is fetched anew, and is kept beside the first until that is cleared.
    EXPECT_TRUE(Fetch("/voices.locale", kSecond).Bundle());
    EXPECT_EQ(CacheFiles().size(), 2u);
    BundleRequest::ClearAllCachedVersions(server.Url("/voices.locale"));
    EXPECT_THAT(CacheFiles(), IsEmpty());
}

TEST_F(BundleRequestTest, NothingThatFailsReachesTheCache) {
    server.Serve("/broken", {.body = "a server's error page", .status = 500});
    server.Serve("/damaged", {"PK\x03\x04 and then nothing of a zip"});
    // This one breaks off after 40 bytes and counts as an error. The next announces 10 bytes more
    // than it sends, which gives no error but IsShort.
    server.Serve("/cut", {.body = VoicesZip(), .cutAfter = 40});
    server.Serve("/short", {.body = VoicesZip(), .announced = VoicesZip().size() + 10});
    struct Case {
        std::string path;
        int code;
        bool failed, damaged, isShort;
    };
    // Code 200 says nothing about success: it arrives ahead of the body, which may still break off
    // or prove damaged.
    for (const Case& c : {Case{"/missing", 404, true, false, false}, Case{"/broken", 500, true, false, false},
                          Case{"/damaged", 200, false, true, false}, Case{"/cut", 200, true, false, false},
                          Case{"/short", 200, false, false, true}}) {
        SCOPED_TRACE(c.path);
        const BundleRequest request = Fetch(c.path);
        EXPECT_EQ(request.ResponseCode(), c.code);
        EXPECT_EQ(request.Bundle(), nullptr);
        EXPECT_EQ(request.Error().empty(), !c.failed) << request.Error();
        EXPECT_EQ(request.Damage().empty(), !c.damaged);
        EXPECT_EQ(request.IsShort(), c.isShort);
        if (c.failed || c.isShort) EXPECT_LT(request.Progress(), 1);
    }
    EXPECT_THAT(CacheFiles(), IsEmpty());
}

TEST_F(BundleRequestTest, AnUntrustedServerAndNoNetworkGiveNoBundle) {
    const std::string trusted = Network::Current().extraAuthorities;
    TestServer stranger;
    // Puts back the authorities from before the second server was made, so its certificate is not
    // accepted. The connection then fails before a request reaches that server.
    Network::Current().extraAuthorities = trusted;
    stranger.Serve("/voices.locale", {VoicesZip()});
    const BundleRequest untrusted = Fetch(BundleRequest::Get(stranger.Url("/voices.locale"), kFirst));
    EXPECT_NE(untrusted.Error(), "");
    EXPECT_THAT(stranger.Requests(), IsEmpty());

    Network::Current().reachability = Reachability::None;
    const BundleRequest offline = Fetch("/voices.locale");
    EXPECT_NE(offline.Error(), "");
    EXPECT_EQ(offline.Bundle(), nullptr);
    EXPECT_THAT(CacheFiles(), IsEmpty());
}

TEST_F(BundleRequestTest, NoHalfWrittenOrDamagedFileIsTakenFromTheCache) {
    server.Serve("/slow", {.body = VoicesZip(), .stallAfter = 30});
    const BundleRequest slow = BundleRequest::Get(server.Url("/slow"), kFirst);
    ASSERT_TRUE(RunUntil([&] { return slow.DownloadedBytes() == 30; }));
    // Abort finishes the request at once. The server is then let go on, and the frames give late
    // bytes the chance to turn up in the cache, where none may appear.
    slow.Abort();
    server.EndStalls();
    EXPECT_TRUE(slow.IsDone());
    EXPECT_EQ(slow.Bundle(), nullptr);
    Frames(3);
    EXPECT_THAT(CacheFiles(), IsEmpty());

    // A process killed while it wrote the cache leaves a draft beside the copy, which is never taken for it.
    const std::string copy = BundleCache::FileOf("voices.locale", kFirst);
    fs::create_directories(fs::path(copy).parent_path());
    WriteFile(copy + ".new", VoicesZip());
    EXPECT_FALSE(BundleRequest::IsCached(server.Url("/voices.locale"), kFirst));
    EXPECT_FALSE(Fetch("/voices.locale").FromCache());
    BundleRequest::ClearAllCachedVersions(server.Url("/voices.locale"));

    fs::create_directories(fs::path(copy).parent_path());
    // A damaged copy is still taken from the cache once, gives no bundle and is deleted, so the
    // next fetch downloads anew.
    WriteFile(copy, "half a zip");
    const BundleRequest damaged = Fetch("/voices.locale");
    EXPECT_TRUE(damaged.FromCache());
    EXPECT_EQ(damaged.Bundle(), nullptr);
    EXPECT_FALSE(FileExists(copy));
    EXPECT_TRUE(Fetch("/voices.locale").Bundle());
}

TEST_F(BundleRequestTest, NoNameReachesOutsideTheCacheFolder) {
    const fs::path cache = fs::weakly_canonical(Folders::Current().cache + "/Bundles");
    // Names that climb out, plain or percent-encoded, an empty last part, and a query with a path
    // in it. Each must end exactly two levels below the cache, in a folder of its own.
    for (const std::string url : {"https://h/a/..", "https://h/a/%2E%2E%2F%2E%2E%2Fsettings.json", "https://h/x/",
                                  "https://h/a/b%2Fc?d=/../../e"}) {
        const fs::path file = fs::weakly_canonical(BundleCache::FileOf(BundleRequest::CacheName(url), kFirst));
        EXPECT_EQ(file.parent_path().parent_path(), cache) << url;
    }
}

TEST(AssetBundleTest, AnArchiveThatClaimsToUnpackToGigabytesIsRefusedUnread) {
    std::string zip = AssetBundle::Pack({{"Big.ogg", "tiny"}});
    // The unpacked size, in the entry's own header and in the archive's directory.
    const auto claim = [&zip](std::string_view signature, std::size_t offset) {
        const std::size_t at = zip.find(signature);
        ASSERT_NE(at, std::string::npos);
        // Read as little-endian, ff ff ff 7f is 2,147,483,647 bytes, for an entry that really
        // holds 4. Both places get the same number, so the refusal cannot come from a mismatch
        // between them.
        for (std::size_t byte = 0; byte < 4; ++byte) zip[at + offset + byte] = byte == 3 ? '\x7f' : '\xff';
    };
    claim("PK\x03\x04", 22);
    claim("PK\x01\x02", 24);
    std::string problem;
    EXPECT_EQ(AssetBundle::Open("big", zip, &problem), nullptr);
    EXPECT_EQ(problem, "too large to unpack");
}

TEST(BundleManifestTest, ReadsWhatItWritesAndRefusesAnythingElse) {
    BundleManifest manifest;
    // The last part has its top bit set and letters among its digits, so the text must keep it as
    // unsigned hexadecimal.
    manifest.Add("english.locale", {1, 2, 3, 0xABCDEF01});
    manifest.Add("nonlanguage.locale", BundleManifest::HashOf("bytes"));
    const std::optional<BundleManifest> read = BundleManifest::Parse(manifest.Write());
    ASSERT_TRUE(read);
    EXPECT_THAT(read->GetAllAssetBundles(), ElementsAre("english.locale", "nonlanguage.locale"));
    EXPECT_EQ(read->GetAssetBundleHash("english.locale"), (BundleVersion{1, 2, 3, 0xABCDEF01}));
    // An unknown name gives the default version, not an error.
    EXPECT_EQ(read->GetAssetBundleHash("russian.locale"), BundleVersion{});
    // A name without a version, a version that is too short, one with a character that is not
    // hexadecimal, and markup.
    for (const std::string_view junk : {"english.locale", "x 0123", "x 0000000000000000000000000000000g", "<html>"})
        EXPECT_FALSE(BundleManifest::Parse(junk)) << junk;
}

} // namespace
