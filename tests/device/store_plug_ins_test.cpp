#include "device/store_plug_ins.h"

#include <thread>

#include "device/device.h"
#include "support/engine_test.h"

using namespace device;

namespace {

struct Heard {
    std::vector<std::string> calls;
    std::thread::id thread;
};

AndroidObject UpdateListener(Heard& heard) {
    // Each method below gets its own copy of note, but all of them write to the same Heard, which
    // must outlive the check.
    auto note = [&heard](std::string call) {
        heard.calls.push_back(std::move(call));
        heard.thread = std::this_thread::get_id();
    };
    return AndroidObject(std::string(StorePlugIns::kUpdateListener))
        .Define("onSkippedAppUpdate", [note] { note("skipped"); })
        .Define<std::int64_t>("onBeginLoadAppUpdate",
                              [note](std::int64_t total) { note("total " + std::to_string(total)); })
        .Define<std::int64_t>("onLoadProgressAppUpdated",
                              [note](std::int64_t loaded) { note("loaded " + std::to_string(loaded)); });
}

class StorePlugInsTest : public EngineTest {
protected:
    StorePlugInsTest() { StorePlugIns::Install(); }
};

TEST_F(StorePlugInsTest, TheUpdateCheckAnswersFromItsOwnThreadOnEveryPlatform) {
    for (const Platform platform : {Platform::Android, Platform::Linux, Platform::IOS}) {
        Device::Described().platform = platform;
        Heard heard;
        StorePlugIns::UpdateBridge().Call("check", {UpdateListener(heard)});
        // Also keeps heard alive long enough: it ends with this round of the loop, and a late
        // answer would write to a dead object.
        StorePlugIns::Settle();
        EXPECT_EQ(heard.calls, std::vector<std::string>{"skipped"});
        EXPECT_NE(heard.thread, std::this_thread::get_id());
    }
}

TEST_F(StorePlugInsTest, ADownloadReportsItsSizeThenItsBytesBeforeTheGameGoesOn) {
    StorePlugIns::Play(StorePlugIns::Update::Downloads);
    // 1000 bytes in 4 steps make 250 a step. The listener hears running totals, so the last one
    // equals the size.
    StorePlugIns::SetDownload(1000, 4, 0);
    Heard heard;
    StorePlugIns::UpdateBridge().Call("check", {UpdateListener(heard)});
    StorePlugIns::Settle();
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"total 1000", "loaded 250", "loaded 500", "loaded 750",
                                                     "loaded 1000", "skipped"}));
}

TEST_F(StorePlugInsTest, AnAbsentOrThrowingPlugInIsRefusedAtTheCall) {
    Heard heard;
    StorePlugIns::Play(StorePlugIns::Update::Throws);
    // The error is thrown on the calling thread, before any listener method is called, so heard
    // stays empty to the end.
    EXPECT_THROW(StorePlugIns::UpdateBridge().Call("check", {UpdateListener(heard)}), AndroidError);
    for (const Platform platform : {Platform::Android, Platform::Linux}) {
        Device::Described().platform = platform;
        StorePlugIns::Play(StorePlugIns::Review::Absent);
        EXPECT_FALSE(StorePlugIns::ReviewBridge());
        StorePlugIns::Play(StorePlugIns::Review::Completes);
        EXPECT_TRUE(StorePlugIns::ReviewBridge());
    }
    StorePlugIns::Settle();
    EXPECT_TRUE(heard.calls.empty());
    // The call that threw is counted as a check; asking for the review bridge is not.
    EXPECT_EQ(StorePlugIns::Checks(), 1);
}

} // namespace
