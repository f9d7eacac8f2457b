#include "framework/services/remote_config.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include "device/remote_values_stand_in.h"
#include "engine/core/files.h"
#include "framework/core/next_frame_call.h"
#include "framework/scenes/scene_loader_base.h"
#include "support/game_test.h"

namespace MOX::Services {
namespace {

class RemoteValues : public GameTest {
protected:
    void WriteRemote(std::string_view text) const {
        WriteFile(Scratch() + "/" + std::string(device::RemoteConfigSdk::kFile), text);
    }

    /// Lets the vendor's steps end, and the news reach the main thread.
    static void FinishFetch() {
        // Join has to come first: frames run before the worker ends could pass with nothing yet to
        // deliver.
        device::RemoteConfigSdk::DefaultInstance().Join();
        Frames(2);
    }
};

TEST_F(RemoteValues, OffAPhoneNothingIsFetchedAndDefaultsAnswer) {
    PlayOn(device::Platform::Linux);
    EXPECT_FALSE(RemoteConfig::IsUpdated());
    int called = 0;
    RemoteConfig::Update([&called] { ++called; });
    // No frame has run since Update, so off a phone the callback is called before Update returns.
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(RemoteConfig::IsUpdated());
    EXPECT_EQ(RemoteConfig::GetService()->identifier(), "RemoteConfig update");
    EXPECT_EQ(RemoteConfig::GetInt("any", 5), 5);
    EXPECT_EQ(RemoteConfig::GetString("any", "x") + (RemoteConfig::GetBool("any", true) ? "y" : "n"), "xy");
    EXPECT_THROW(RemoteConfig::GetInt("any", 5, /*throwOnNotFound=*/true), std::out_of_range);
    RemoteConfig::UpdateWhileSceneLoading();
    EXPECT_EQ(SceneManagement::SceneLoaderBase::FindLoadable<RemoteConfig::IService>(), nullptr);
}

TEST_F(RemoteValues, OnAPhoneTheFileIsFetchedAndEachCallbackRunsOnceOnTheMainThread) {
    WriteRemote(R"({"count": 7, "on": true, "name": "salon", "wide": 9999999999,
                    "menu": {"a": 1}, "list": [1, 2], "broken": "{oops"})");
    // Callbacks added while the worker ends the fetch are neither lost nor run twice.
    std::atomic<int> called = 0, offMain = 0;
    // The counters are atomic so that they stay right even if a callback ran on the worker, which
    // offMain would then show.
    constexpr int kCallbacks = 300;
    for (int i = 0; i < kCallbacks; ++i)
        RemoteConfig::Update([&] {
            ++called;
            offMain += !NextFrameCall::IsMainThread();
        });
    FinishFetch();
    EXPECT_EQ(called, kCallbacks);
    EXPECT_EQ(offMain, 0);
    EXPECT_TRUE(RemoteConfig::IsUpdated());
    EXPECT_EQ(RemoteConfig::GetService()->progress(), 1);
    EXPECT_EQ(RemoteConfig::GetInt("count"), 7);
    EXPECT_TRUE(RemoteConfig::GetBool("on"));
    EXPECT_EQ(RemoteConfig::GetString("name"), "salon");
    // 9999999999 is above the int limit of 2147483647, so the default -1 comes back; with the
    // throw flag the same value raises overflow_error.
    EXPECT_EQ(RemoteConfig::GetInt("wide", -1), -1);
    EXPECT_THROW(RemoteConfig::GetInt("wide", -1, true), std::overflow_error);
    EXPECT_EQ(RemoteConfig::GetDictionary("menu")->Find("a")->AsInt(), 1);
    // Text that doesn't parse gives nullopt although a default is passed. The list below is valid
    // JSON of the wrong kind, and there the default does come back.
    EXPECT_EQ(RemoteConfig::GetDictionary("broken", Data::Map()), std::nullopt);
    EXPECT_EQ(RemoteConfig::GetDictionary("list", Data::Map({{"b", 2}}))->Find("b")->AsInt(), 2);
    EXPECT_THROW(RemoteConfig::GetDictionary("list", {}, true), std::invalid_argument);
}

TEST_F(RemoteValues, AMalformedOrMissingFileStillEndsTheFetch) {
    // The first pass reads JSON cut off after the colon; the removal at its end leaves the second
    // pass with no file.
    for (const bool missing : {false, true}) {
        if (!missing) WriteRemote(R"({"count": )");
        const auto service = ConfigService::Create(device::RemoteConfigSdk::DefaultInstance());
        int called = 0;
        service->SubscribeUpdated([&called] { ++called; });
        FinishFetch();
        EXPECT_TRUE(service->isDone());
        EXPECT_EQ(called, 1);
        EXPECT_EQ(service->GetInt("count"), 0);
        // A late subscriber is still told, in the next frame.
        service->SubscribeUpdated([&called] { ++called; });
        Frames(1);
        EXPECT_EQ(called, 2);
        std::filesystem::remove(Scratch() + "/" + std::string(device::RemoteConfigSdk::kFile));
    }
}

TEST_F(RemoteValues, ASceneSwitchCanWaitForTheFetch) {
    const auto service = RemoteConfig::GetService();
    RemoteConfig::UpdateWhileSceneLoading();
    // Nothing holds the fetch back here, so it may already be over, and a finished service isn't
    // offered to the scene loader.
    if (!service->isDone())
        EXPECT_EQ(SceneManagement::SceneLoaderBase::FindLoadable<RemoteConfig::IService>(), service);
    FinishFetch();
    RemoteConfig::UpdateWhileSceneLoading();
    EXPECT_TRUE(service->isDone());
    EXPECT_EQ(service->progress(), 1);
    EXPECT_EQ(service->identifier(), "Remote Config update");
}

} // namespace
} // namespace MOX::Services
