/*
 * Drives the tester overlay as a user would, with taps, drags and log messages, then reads the
 * helper's own fields to see the result. Each test calls Start, which adds the helper to the
 * service container. Positions of the overlay's controls derive from mainBtnRect and pass through
 * At, which turns the y axis over, so a change of the layout has to be matched in the fixture and
 * in the offsets written into the tests.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/gui/clipboard.h"
#include "engine/input/event_system.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/core/ads_interop.h"
#include "framework/core/service_container.h"
#include "framework/tester_menu/test_helper.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/panel_test.h"

namespace {

using Helper = HiddenInformation::TestHelper;

class TestHelperTest : public PanelTest {
protected:
    // The size is set before the helper is added, because its line length is expected to follow
    // the shape of the screen. The frames let it run before a test reads its rectangle.
    Ref<Helper> Start(int width = 1280, int height = 720) {
        Screen::Resize(width, height);
        helper = ServiceContainer::AddComponent<Helper>();
        Frames();
        return helper;
    }

    /// The screen point of a point of the overlay.
    static Vec2 At(float x, float y) { return {x, float(Screen::Height()) - y}; }
    Vec2 ButtonCentre() const {
        const GuiRect& button = helper->mainBtnRect;
        return At(button.x + button.width / 2, button.y + button.height / 2);
    }
    /// On the speed slider, that far along its track.
    Vec2 OnSlider(float share) const {
        // The grab's centre cannot reach the ends of the track: 16 units are lost on either side.
        // A share of 0.5 gives left + 16 + 0.5 * (width - 32), which is the middle of the slider.
        constexpr float kGrabAndPadding = 32;
        const GuiRect& button = helper->mainBtnRect;
        const float left = button.x + 1.1f * button.width, width = 3 * button.width;
        return At(left + kGrabAndPadding / 2 + share * (width - kGrabAndPadding), button.y + button.height / 2);
    }

    Ref<Helper> helper;
};

TEST_F(TestHelperTest, KeepsErrorsWithThreeLinesOfTheirTraceAndGuessesTheirWrapping) {
    for (const auto& [width, height, lineLength] : {std::tuple(720, 1280, 55), std::tuple(1280, 720, 110)}) {
        Start(width, height);
        EXPECT_EQ(helper->maxLogLineCount, lineLength);
        helper->HandleLog("just saying", "", LogLevel::Info);
        helper->HandleLog("careful", "", LogLevel::Warning);
        EXPECT_EQ(helper->errorsCount, 0);
        EXPECT_EQ(helper->errorsList, "");

        std::string trace;
        // A blank line follows each step, and the blank ones must not count towards the three
        // lines that are kept.
        for (int line = 1; line <= 10; ++line) trace += "at step " + std::to_string(line) + "\n\n";
        const std::string longLine(120, 'e');
        helper->HandleLog(longLine, trace, LogLevel::Exception);
        helper->HandleLog("lost", std::string(60, 't'), LogLevel::Error);
        EXPECT_EQ(helper->errorsCount, 2);
        EXPECT_EQ(helper->errorsList, "-- " + longLine + "\n > at step 1\n > at step 2\n > at step 3\n\n-- lost\n > " +
                                          std::string(60, 't') + "\n\n");
        // Extra rows come from whole divisions: at 55 characters a row, 120 / 55 adds 2 and 60 /
        // 55 adds 1; at 110, 120 / 110 adds 1 and 60 / 110 adds none.
        EXPECT_EQ(helper->additionalLine, lineLength == 55 ? 2 + 1 : 1);
        // The next pass adds a helper for its own screen size, so this one has to go first.
        Destroy(helper);
        Frames();
    }
}

TEST_F(TestHelperTest, HearsTheEngineLogAndCountsShownFullscreenAds) {
    Start();
    Log::Error("the salon is closed\nin the morning\nand at night");
    Log::Warning("nobody came");
    EXPECT_TRUE(TakeError("the salon is closed"));
    // The first line of a message becomes the heading and the rest is listed like a trace. The
    // warning leaves nothing here.
    EXPECT_EQ(helper->errorsList, "-- the salon is closed\n > in the morning\n > and at night\n\n");

    // Every report of true counts, even the last one, which follows another true with no false
    // between: 3 in all.
    for (bool visible : {true, false, true, true}) AdsInterop::isFullscreenAdVisible(visible);
    EXPECT_EQ(helper->interShownCount, 3);
    RunFor(1.1);
    EXPECT_THAT(helper->totalSystemInfo, testing::MatchesRegex("Scene: <b>.*</b> : 1 sec\nInter count 3\nTime: "
                                                               "00:0[0-9](<color=(red|orange)>)? FPS: [0-9]+.*"));

    Destroy(helper);
    Frames();
    Log::Error("heard by nobody");
    EXPECT_TRUE(TakeError("heard by nobody"));
}

TEST_F(TestHelperTest, TheSliderSetsTheTimeScaleInHalfStepsAndMakesTheSoundFollowIt) {
    Start();
    EXPECT_FALSE(AudioControllerBase::GetGroup(0).HandleTimeScale());
    for (const auto& [share, scale] : {std::pair(0.9f, 2.5f), std::pair(0.02f, 0.0f), std::pair(0.75f, 2.0f)}) {
        TapAt(OnSlider(share));
        Frames();
        EXPECT_EQ(Clock::Scale(), scale) << share;
    }
    EXPECT_TRUE(helper->firstChange);
    for (const Audio::AudioStreamContainer& group : AudioControllerBase::groups()) EXPECT_TRUE(group.HandleTimeScale());
}

TEST_F(TestHelperTest, TheButtonHidesTheInformationAndKeepsTheFingersOffsetWhenDragged) {
    Start();
    // The grip lies off the centre, so a button that jumped to centre itself under the finger
    // would miss the final position.
    const Vec2 grip = ButtonCentre() + Vec2(10, -5);
    Press(grip);
    EXPECT_TRUE(helper->drag);
    MoveTo(grip + Vec2(300, 100));
    MoveTo(grip + Vec2(400, 120));
    Release();
    EXPECT_FALSE(helper->drag);
    // The button starts at 1% of the width and half the height, and 41.6 by 21.6 is half its size.
    // Its centre therefore goes from (54.4, 338.4) to (454.4, 458.4), the full way of the finger.
    EXPECT_NEAR_POINT(ButtonCentre(), At(0.01f * 1280, 360) + Vec2(41.6f, -21.6f) + Vec2(400, 120), 0.01f);

    const bool open = helper->open;
    TapAt(ButtonCentre());
    EXPECT_NE(helper->open, open);
}

TEST_F(TestHelperTest, WhileTheErrorLogIsOpenNoTapReachesTheGameAndItsTextCanBeCopied) {
    LoadScene(
        "Canvas: {Canvas: {}, children: {Switch: {position: [0, 330], UiRect: {size: 60}, Image: {}, Toggle: {}}}}");
    CanvasConstructor::CreateEventSystemIfNotExist();
    Start();
    Log::Error("no towel");
    EXPECT_TRUE(TakeError("no towel"));
    Frames();
    const GuiRect& button = helper->mainBtnRect;
    // Rows lie one button height plus 3 units apart: the centre of the second is at 1.5 heights +
    // 3, that of the third at 2.5 heights + 6. The third copies the log, the second opens it.
    TapAt(At(button.x + 5, button.y + 2.5f * button.height + 6));
    EXPECT_EQ(Clipboard::Text(), "-- no towel\n\n");

    TapAt(At(button.x + 5, button.y + 1.5f * button.height + 3));
    EXPECT_TRUE(helper->openErrorsLog);
    EXPECT_TRUE(EventSystem::IsSwitchedOff());
    const Ref<Toggle> toggle = Get<Toggle>("Switch");
    // This tap only closes the log. The same tap below, with the event system switched on again,
    // turns the toggle.
    Tap(toggle);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(helper->openErrorsLog);
    EXPECT_FALSE(EventSystem::IsSwitchedOff());
    Tap(toggle);
    EXPECT_TRUE(toggle->IsOn());
}

} // namespace
