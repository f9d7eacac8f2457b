/*
 * Plays the answers of the store's review and update plug-ins and checks that the game carries on
 * after each one. A review ends in a callback, with the store page opened when the plug-in cannot
 * do its work. An update check is queued as a loadable, begins when a scene switch waits for it,
 * and holds that switch until it is done. The plug-in works outside the game's frames, so the
 * tests settle it and then run frames.
 */
#include <thread>

#include "device/store_plug_ins.h"
#include "framework/scenes/loadable_object.h"
#include "framework/services/const_settings.h"
#include "framework/services/in_app_review.h"
#include "framework/services/in_app_update.h"
#include "framework/ui/warning_panel.h"
#include "support/scene_flow_test.h"

namespace {

using device::Device;
using device::Platform;
using device::StorePlugIns;
using namespace MOX::Services;

using InAppReviewTest = GameTest;

TEST_F(InAppReviewTest, EachAnswerOfTheReviewFlowEndsInTheNextFrame) {
    const std::string store = ConstSettings::GetApplicationMarketURL();
    struct Case {
        StorePlugIns::Review review;
        bool storeOpens, reported;
    };
    // A completed review opens no page. A failed one opens the store quietly, while a throwing or
    // absent plug-in opens it and also leaves an error.
    for (const Case c :
         {Case{StorePlugIns::Review::Completes, false, false}, Case{StorePlugIns::Review::Fails, true, false},
          Case{StorePlugIns::Review::Throws, true, true}, Case{StorePlugIns::Review::Absent, true, true}}) {
        SCOPED_TRACE(int(c.review));
        StorePlugIns::Play(c.review);
        // The list of opened pages grows over all the cases, so each one compares with the count
        // before it.
        const std::size_t opened = Device::OpenedUrls().size();
        int called = 0;
        InAppReview::Launch([&] { ++called; });
        // The panel covers the game from the launch on, and it must be gone within a second of the
        // answer.
        EXPECT_TRUE(WarningPanel::Instance());
        EXPECT_EQ(TakeError("Launch In-App review failed"), c.reported);
        StorePlugIns::Settle();
        // The plug-in has answered, but the callback waits for a frame of the game, even where the
        // launch failed at once.
        EXPECT_EQ(called, 0);
        Frames(2);
        EXPECT_EQ(called, 1);
        EXPECT_EQ(Device::OpenedUrls().size() - opened, c.storeOpens ? 1U : 0U);
        if (c.storeOpens) EXPECT_EQ(Device::OpenedUrls().back(), store);
        RunFor(1);
        EXPECT_FALSE(WarningPanel::Instance());
    }
    StorePlugIns::Play(StorePlugIns::Review::Completes);
    // An empty callback must be accepted and not called.
    InAppReview::Launch({});
    StorePlugIns::Settle();
    Frames(2);
    // Five calls make four launches, because the absent plug-in had nothing to launch.
    EXPECT_EQ(StorePlugIns::Launches(), 4);
}

TEST_F(InAppReviewTest, TheEditorOnlyNamesTheStoreAndCallsBackAtOnce) {
    PlayOn(Platform::Editor);
    int called = 0;
    InAppReview::Launch([&] { ++called; });
    // No frame has run yet, so the callback came from within Launch itself.
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(Logged("Open URL: " + ConstSettings::GetApplicationMarketURL()));
    EXPECT_TRUE(Device::OpenedUrls().empty());
    EXPECT_EQ(StorePlugIns::Launches(), 0);
}

class InAppUpdateTest : public SceneFlowTest {
protected:
    static std::shared_ptr<InAppUpdateLoadable> Check() {
        InAppUpdate::Init();
        // Init queues the check, and the search gives null when nothing was queued, as in the
        // editor.
        return Loader::FindLoadable<InAppUpdateLoadable>();
    }
};

TEST_F(InAppUpdateTest, TheFirstSwitchWaitsForADownloadAndShowsItsBytes) {
    StorePlugIns::Play(StorePlugIns::Update::Downloads);
    StorePlugIns::SetDownload(std::int64_t(10) << 20, 10, 40);
    const auto check = Check();
    ASSERT_TRUE(check);
    // The switch is what starts the queued check, and it must not finish before the download does.
    Loader::SwitchToScene("B");
    bool sawHalfway = false;
    // The download runs in real time, on the plug-in's thread.
    for (int frame = 0; frame < 5000 && !check->isDone(); ++frame) {
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(Loader::IsLoadingLevel());
        // Values between 0.2 and 0.8 show that progress arrives during the download and does not
        // jump from 0 to 1.
        sawHalfway |= check->progress() > 0.2f && check->progress() < 0.8f;
    }
    EXPECT_TRUE(sawHalfway);
    EXPECT_FLOAT_EQ(check->progress(), 1);
    EXPECT_EQ(check->GetProgressBytesString(), LoadableObject::BytesToString(10 << 20, 10 << 20));
    Finish();
    EXPECT_EQ(Current(), "B");
    StorePlugIns::Settle();
}

TEST_F(InAppUpdateTest, NoUpdateOrAFailingCheckLetsTheSwitchGoOn) {
    struct Case {
        StorePlugIns::Update update;
        bool reported;
    };
    std::string target = "B";
    for (const Case c : {Case{StorePlugIns::Update::None, false}, Case{StorePlugIns::Update::Throws, true},
                         Case{StorePlugIns::Update::Absent, true}}) {
        SCOPED_TRACE(int(c.update));
        StorePlugIns::Play(c.update);
        // The counter runs on through the cases, so the check below compares with its value at the
        // start of this one.
        const int checks = StorePlugIns::Checks();
        const auto check = Check();
        Frames();
        EXPECT_EQ(StorePlugIns::Checks(), checks) << "queued, not begun, until a switch waits for it";
        EXPECT_FALSE(check->isDone());
        Switch(target);
        EXPECT_EQ(Current(), target);
        EXPECT_TRUE(check->isDone());
        EXPECT_EQ(TakeError("Check app version"), c.reported);
        StorePlugIns::Settle();
        // The target alternates between the scenes, so every round makes a real switch.
        target = target == "B" ? "A" : "B";
    }
    // Three rounds make two checks, as the absent plug-in could not be asked.
    EXPECT_EQ(StorePlugIns::Checks(), 2);
}

TEST_F(InAppUpdateTest, ProgressIsTheShareOfTheSizeAndZeroBeforeTheSizeIsKnown) {
    // No plug-in is involved here: the test itself makes the calls that report a download.
    InAppUpdateLoadable check(nullptr);
    EXPECT_EQ(check.GetProgressBytesString(), "...");
    // With 5 MiB loaded but the size unknown there is no share to compute, so it stays 0. Once the
    // size is 10 MiB, the same 5 MiB give 0.5.
    check.OnLoadProgressChanged(5 << 20);
    EXPECT_EQ(check.progress(), 0);
    check.OnBeginLoadUpdate(10 << 20);
    check.OnLoadProgressChanged(5 << 20);
    EXPECT_FLOAT_EQ(check.progress(), 0.5f);
    EXPECT_EQ(check.GetProgressBytesString(), LoadableObject::BytesToString(5 << 20, 10 << 20));
    EXPECT_FALSE(check.isDone());
    // Disposing ends the wait even at half the download, so a switch cannot be left hanging on it.
    check.Dispose();
    EXPECT_TRUE(check.isDone());
}

TEST_F(InAppUpdateTest, TheEditorChecksNothing) {
    PlayOn(Platform::Editor);
    EXPECT_FALSE(Check());
}

using InAppUpdateStartTest = GameTest;

TEST_F(InAppUpdateStartTest, ADesktopStartChecksAndReachesTheMenuWithoutAnError) {
    PlayOn(Platform::Linux);
    app::StartGame();
    Frames();
    EXPECT_TRUE(app::IsSwitchingScenes());
    // The start may take at most 600 rounds; if it hangs, the scene name below is wrong and the
    // test fails instead of running on.
    for (int frame = 0; frame < 600 && app::IsSwitchingScenes(); ++frame) Frames();
    EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
    EXPECT_EQ(StorePlugIns::Checks(), 1);
}

} // namespace
