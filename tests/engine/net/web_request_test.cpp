/*
 * Drives WebRequest against a TestServer owned by the fixture and pumps frames until a request
 * reaches the state under examination. Requests make progress only while frames run, so the
 * helpers Fetch and StartStalled wrap RunUntil and return handles that are finished or halted at a
 * known byte. What a test serves must be in place before it requests that path. Later tests change
 * the shared Network and Clock settings to provoke refusals, lost reachability and timeouts. The
 * last test checks the URL escaping and the MD5 helper without a server.
 */
#include "engine/net/web_request.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/net/encoding.h"
#include "engine/net/network.h"
#include "support/engine_test.h"
#include "support/test_server.h"

namespace {

using testing::HasSubstr;

class WebRequestTest : public EngineTest {
protected:
    // "/slow" halts after 250 of its 1000 bytes, so a stalled request shows a progress of exactly
    // 0.25 until EndStalls lets the rest go.
    WebRequestTest() {
        server.Serve("/page", {"hello"});
        server.Serve("/slow", {.body = std::string(1000, 'x'), .stallAfter = 250});
    }

    // Static and given a full address, so it also serves for addresses that are not the fixture's
    // server. It waits for the end, not for success: a failed request comes back too, with its
    // Error set.
    static WebRequest Fetch(const std::string& url, WebOptions options = {}) {
        const WebRequest request = WebRequest::Get(url, std::move(options));
        EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
        return request;
    }
    // Returns with exactly 250 bytes received and the request still under way. The caller has to
    // keep the handle, because a request that nobody holds or waits for does not go on.
    WebRequest StartStalled(WebOptions options = {}) {
        const WebRequest request = WebRequest::Get(server.Url("/slow"), std::move(options));
        EXPECT_TRUE(RunUntil([&] { return request.Body().size() == 250; }));
        return request;
    }
    // Each call serves "/moved" anew, so only the latest target holds. The target may be a path on
    // the same server or a full address.
    std::string RedirectTo(const std::string& url) {
        server.Serve("/moved", {.body = "moved", .status = 302, .headers = {{"Location", url}}});
        return server.Url("/moved");
    }

    TestServer server;
};

TEST_F(WebRequestTest, ARoutineGetsTheWholeAnswerThroughARedirect) {
    std::string bytes;
    // The pattern repeats every 251 bytes, which divides no power of two. Losing a piece of 65536
    // bytes would shift the rest by 25 places, so the comparison notices lost or swapped pieces.
    for (int i = 0; i < 3'000'000; ++i) bytes += char(i % 251);
    server.Serve("/file", {.body = bytes, .headers = {{"X-Kind", "a: b"}}});
    std::optional<WebRequest> done;
    // The address and the result pointer are parameters, not captures, because a coroutine copies
    // its parameters into its own frame. The string is passed by value so that it outlives the
    // call that starts the routine.
    const auto download = [](std::string url, std::optional<WebRequest>* result) -> Routine {
        const WebRequest request = WebRequest::Get(url, {.headers = {{"User-Agent", "Salon"}}});
        co_await request;
        *result = request;
    };
    Routines::Start(this, download(RedirectTo("/file?a=1"), &done));
    ASSERT_TRUE(RunUntil([&] { return done.has_value(); }));

    EXPECT_EQ(done->Error(), "");
    EXPECT_TRUE(done->Body() == bytes);
    EXPECT_EQ(done->ResponseCode(), 200);
    EXPECT_EQ(done->Progress(), 1);
    // Served as "X-Kind" and asked for in lower case: names match without regard to case, and only
    // the first colon of the line separates name from value.
    EXPECT_EQ(done->ResponseHeader("x-kind"), "a: b");
    // Location came with the 302 answer; the headers kept are those of the final answer alone.
    EXPECT_EQ(done->ResponseHeader("Location"), std::nullopt);
    EXPECT_EQ(server.Requests().back().path, "/file?a=1");
    EXPECT_EQ(server.Requests().back().headers["User-Agent"], "Salon");
    // An abort after the end changes nothing: the request still counts as succeeded.
    done->Abort();
    EXPECT_TRUE(done->Succeeded());
}

TEST_F(WebRequestTest, TellsItsProgressWhileOthersPassIt) {
    const WebRequest slow = StartStalled();
    // A second request runs to its end while the first is halted, so requests do not queue behind
    // one another.
    EXPECT_TRUE(Fetch(server.Url("/page")).Succeeded());
    EXPECT_EQ(slow.Progress(), 0.25f);
    EXPECT_EQ(slow.ResponseCode(), 200);
    EXPECT_EQ(slow.ResponseHeader("Content-Length"), "1000");
    EXPECT_FALSE(slow.IsDone());
    server.EndStalls();
    EXPECT_TRUE(RunUntil([&] { return slow.Succeeded(); }));
}

TEST_F(WebRequestTest, NoFailurePassesForSuccess) {
    // A complete answer with status 404 is still a failure.
    const WebRequest missing = Fetch(server.Url("/none"));
    EXPECT_EQ(missing.ResponseCode(), 404);
    EXPECT_EQ(missing.Error(), "HTTP 404");

    server.Serve("/cut", {.body = "0123456789", .cutAfter = 4});
    const WebRequest cut = Fetch(server.Url("/cut"));
    EXPECT_FALSE(cut.Succeeded());
    EXPECT_LT(cut.Progress(), 1);

    // The limit is inclusive: "hello" has 5 bytes, so 5 passes and 4 fails.
    EXPECT_TRUE(Fetch(server.Url("/page"), {.mostBytes = 5}).Succeeded());
    EXPECT_THAT(Fetch(server.Url("/page"), {.mostBytes = 4}).Error(), HasSubstr("too large"));

    // The temporary server is destroyed at the end of this statement, so nothing listens at the
    // address by the time it is fetched.
    const std::string closed = TestServer().Url("/page");
    EXPECT_THAT(Fetch(closed).Error(), HasSubstr("connect"));
}

TEST_F(WebRequestTest, EndsByAbortOrByTimeOutInRealTime) {
    // Game time stands still from here on, so a timeout counted in game time would never come.
    Clock::SetScale(0);
    const double start = Clock::RealNow();
    const WebRequest timed = StartStalled({.timeoutSeconds = 6}), aborted = StartStalled();
    ASSERT_TRUE(RunUntil([&] { return timed.IsDone(); }));
    EXPECT_NEAR(Clock::RealNow() - start, 6, kFrame);
    EXPECT_EQ(timed.Error(), "Request timeout");
    // The timeout belongs to one request; the other, stalled just as long, goes on until its own
    // Abort, whose error can be read without another frame.
    EXPECT_FALSE(aborted.IsDone());
    aborted.Abort();
    EXPECT_EQ(aborted.Error(), "Request aborted");
}

TEST_F(WebRequestTest, HandsALargeBodyToTheGameAShareAFrame) {
    std::string bytes;
    for (int i = 0; i < 3'000'000; ++i) bytes += char(i % 241);
    server.Serve("/file", {bytes});
    const WebRequest request = WebRequest::Get(server.Url("/file"));
    std::size_t before = 0, most = 0;
    // Polled again and again, this records the largest growth of the body between two polls. The
    // sizes are unsigned, so a body that shrank would wrap to a huge number and break the upper
    // limit below. With at most 327680 bytes at a time, 3000000 bytes need at least ten polls.
    ASSERT_TRUE(RunUntil([&] {
        most = std::max(most, request.Body().size() - before);
        before = request.Body().size();
        return request.IsDone();
    }));
    EXPECT_TRUE(request.Body() == bytes);
    EXPECT_GT(most, 0u);
    // A share, and at most one piece more, as the web library hands them over.
    EXPECT_LE(most, std::size_t(256 + 64) << 10);
}

TEST_F(WebRequestTest, AbortAllStopsWhatIsUnderWayAndLaterRequestsStillGo) {
    const WebRequest stalled = StartStalled();
    bool called = false;
    stalled.WhenDone([&](const WebRequest&) { called = true; });
    // The error is set at once and the 250 bytes already received stay readable, but the handler
    // registered above is dropped, not called. The two frames at the end give a late call time to
    // show itself.
    WebRequest::AbortAll();
    EXPECT_EQ(stalled.Error(), "Request aborted");
    EXPECT_EQ(stalled.Body().size(), 250u);
    EXPECT_TRUE(Fetch(server.Url("/page")).Succeeded());
    Frames(2);
    EXPECT_FALSE(called);
}

TEST_F(WebRequestTest, ChecksTheCertificatesSignerAndName) {
    // The certificate is made out to 127.0.0.1. "localhost" reaches the same server, so only the
    // check of the name can fail here.
    std::string byName = server.Url("/page");
    byName.replace(byName.find("127.0.0.1"), 9, "localhost");
    EXPECT_THAT(Fetch(byName).Error(), HasSubstr("certificate"));
    Network::Current().extraAuthorities.clear();
    EXPECT_THAT(Fetch(server.Url("/page")).Error(), HasSubstr("certificate"));
    // Starting another server must not make the first one's certificate acceptable again.
    const TestServer other;
    EXPECT_THAT(Fetch(server.Url("/page")).Error(), HasSubstr("certificate"));
    // Each refusal came before a request was sent, so the server has seen none.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebRequestTest, RefusesWhatItMayNotFetchAlsoByRedirect) {
    // The fourth address only begins like a local one, and in the fifth "localhost" is the user
    // part while the host is 192.0.2.1. Comparing the beginning of the address would let both
    // pass.
    const std::pair<std::string, std::string> cases[] = {
        {"file:///etc/passwd", "Not an http"},
        {"ftp://127.0.0.1/", "Not an http"},
        {"https://far.invalid/", "Only this machine"},
        {"https://127.0.0.1.far.invalid/", "Only this machine"},
        {"https://localhost@192.0.2.1/", "Only this machine"},
    };
    for (const auto& [url, problem] : cases) {
        // Refused directly, the error is there without a frame having run; by redirect, it appears
        // only after the first answer has arrived.
        EXPECT_THAT(WebRequest::Get(url).Error(), HasSubstr(problem)) << url;
        EXPECT_THAT(Fetch(RedirectTo(url)).Error(), HasSubstr(problem)) << url;
    }
    EXPECT_THAT(WebRequest::Get("texts/english").Error(), HasSubstr("Not an http"));
    EXPECT_THAT(Fetch(RedirectTo("http://127.0.0.1/")).Error(), HasSubstr("https to http"));
    // "/moved" now leads to itself, so only the limit on redirects ends the request.
    EXPECT_THAT(Fetch(RedirectTo("/moved")).Error(), HasSubstr("Too many"));
    // A line break inside the value would start a second header line, so the request is refused.
    EXPECT_THAT(Fetch(server.Url("/page"), {.headers = {{"A", "1\r\nB: 2"}}}).Error(), HasSubstr("header"));
}

TEST_F(WebRequestTest, WithoutANetworkItFailsAtOnceAndTellsInTheNextFrame) {
    Network::Current().reachability = Reachability::None;
    int calls = 0;
    // Declared before it is assigned, so that the handler can refer to itself and register again
    // on the next request.
    Handler<const WebRequest&> retry;
    retry = [&](const WebRequest&) {
        ++calls;
        WebRequest::Get(server.Url("/page")).WhenDone(retry);
    };
    const WebRequest request = WebRequest::Get(server.Url("/page"));
    request.WhenDone(retry);
    EXPECT_EQ(request.Error(), "No network");
    // The error is known at once, but the handler waits for the next frame. Called directly from
    // WhenDone, this handler would recurse without end; deferred, it runs once in each of the
    // three frames.
    EXPECT_EQ(calls, 0);
    Frames(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(WebRequestTest, GoesOnOnlyWhileSomebodyHoldsItOrWaitsForIt) {
    // Nobody holds this handle or waits for it, so the request never reaches the server, as the
    // count at the end confirms.
    WebRequest::Get(server.Url("/dropped"));
    std::string body;
    {
        const WebRequest request = WebRequest::Get(server.Url("/page"));
        // Destroyed at the end of the block, before the request finishes, which silences the
        // handler bound to it. The other two handlers then keep the request going although its
        // handle is gone too.
        const Tracked owner;
        request.WhenDone({&owner, [](const WebRequest&) { FAIL() << "its owner is gone"; }});
        // The exception is kept for TakeError and does not stop the handler after it.
        request.WhenDone([](const WebRequest&) { throw std::runtime_error("a faulty handler"); });
        request.WhenDone([&](const WebRequest& done) { body += done.Body(); });
    }
    ASSERT_TRUE(RunUntil([&] { return !body.empty(); }));
    // If handlers could be called twice, these extra frames would let the body grow to
    // "hellohello".
    Frames(3);
    EXPECT_EQ(body, "hello");
    EXPECT_TRUE(TakeError("a faulty handler"));
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(Encoding, MatchesKnownValues) {
    // Escaping works on UTF-8 bytes: the last letter takes two, D0 and 96, and each gets its own
    // percent sign.
    EXPECT_EQ(EscapeForUrl("a-Z_9.~ &=/%Ж"), "a-Z_9.~%20%26%3D%2F%25%D0%96");
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

} // namespace
