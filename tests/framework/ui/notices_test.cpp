/*
 * Checks the two kinds of notice: WarningPanel, with its buttons, toggle and progress indicator,
 * and the ServiceMessage toast. Warning panels are separate objects of which one is current, and a
 * closed one lives on until its animation ends; the toast is a single object that is reused and
 * switched off. Most setters return the notice so that calls can be chained. Waits are chosen to
 * fall just before or just after a deadline, so changing an animation's length means changing them
 * as well.
 */
#include "engine/core/clock.h"
#include "framework/localization/localization_manager.h"
#include "framework/services/const_settings.h"
#include "framework/ui/service_message.h"
#include "framework/ui/warning_panel.h"
#include "panel_test.h"

namespace {

using NoticeTest = PanelTest;

// Seconds to wait until a notice has fully opened or has gone after closing.
constexpr double kOpening = 0.4, kClosing = 0.6;

TEST_F(NoticeTest, OnlyTheLatestIsCurrentAndItLingersForItsAnimation) {
    const auto first = WarningPanel::Show("first", true);
    const auto second = WarningPanel::Show("second", false, false);
    EXPECT_LT(second->Self()->SiblingIndex(), first->Self()->SiblingIndex());
    // While a notice is current, this preset hands it back instead of replacing it.
    EXPECT_EQ(WarningPanel::ShowWarningTryLater()->warning_text->text, "second");
    EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());

    Clock::SetScale(0);
    WarningPanel::Hide();
    // The first notice still exists, but it does not become current again.
    EXPECT_FALSE(WarningPanel::IsShown());
    RunFor(0.4);
    EXPECT_TRUE(second);
    // A closing notice survives a change of scene and ends on its own schedule, 0.6 seconds after
    // Hide, even with game time stopped.
    LoadScene("Other: {}");
    RunFor(0.2);
    EXPECT_FALSE(second);

    // A negative delay does nothing: had it closed the notice, the object would be gone within 0.6
    // seconds. The delay of 3 set afterwards ends at 3.6 with the closing, between the checks at
    // 3.4 and 3.7.
    first->HideMessage(-20);
    RunFor(1);
    first->HideMessage(3);
    RunFor(3.4);
    EXPECT_TRUE(first);
    RunFor(0.3);
    EXPECT_FALSE(first);
}

TEST_F(NoticeTest, EachControlRunsItsOwnActions) {
    StartUp();
    std::string heard;
    // The flag after an action tells whether the click also closes the notice. For the fade the
    // later call replaces the earlier one, so its tap runs the action and leaves the notice open.
    const auto panel = WarningPanel::ShowNoConnection()
                           ->SetToggle(
                               "again", [&](bool on) { heard += on ? "on " : "off "; }, true)
                           ->OnAccept([&] { heard += "yes "; }, false)
                           ->OnCancel([&] { heard += "no"; })
                           ->OnFadeClick(nullptr, true)
                           ->OnFadeClick([&] { heard += "fade "; }, false);
    ASSERT_TRUE(panel->image->sprite);
    panel->SetImage(panel->image->sprite);
    RunFor(kOpening);
    Tap(panel->toggle);
    // The picture acts as a second accept button, hence "yes" twice.
    Tap(panel->image);
    Tap(panel->accept_button);
    TapAt(kCorner);
    // Starts as true so that the false read from the toggle proves the value was written.
    bool value = true;
    EXPECT_TRUE(panel->TryGetToggleValue(value) && !value);
    EXPECT_FALSE(panel->SetToggle("")->toggle->Self()->IsActive());
    Frames();
    EXPECT_TRUE(WarningPanel::IsShown());
    Tap(panel->cancel_button);
    EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_EQ(heard, "off yes yes fade no");
}

TEST_F(NoticeTest, AnOrderedNoticeComesBackMovingAndCurrent) {
    const auto lower = WarningPanel::ShowNoConnection(false)->SetEndlessProgress()->HideMessage(2);
    WarningPanel::Show("upper", false);
    // The lower notice's delay of 2 seconds runs out while it is covered, and that must not close
    // it: it returns below.
    RunFor(3);
    EXPECT_FALSE(lower->Self()->IsActive());
    WarningPanel::Hide();
    RunFor(kClosing + kOpening);
    EXPECT_EQ(WarningPanel::Instance(), lower);
    EXPECT_EQ(lower->animator->StateName(), "Show");
    EXPECT_NEAR(lower->image->color.a, 0.62, 0.05);
    RunFor(0.25);
    EXPECT_NEAR(lower->process_indicator->FillAmount(), 0.25, 0.02);

    lower->SetProgress(0.7f);
    // An angle above 1 shows that the indicator was turning; a fixed progress must stop it where
    // it is.
    const float angle = lower->process_indicator->Self()->LocalAngle();
    Frames(5);
    EXPECT_GT(angle, 1);
    EXPECT_EQ(lower->process_indicator->Self()->LocalAngle(), angle);
    EXPECT_EQ(lower->process_indicator->FillAmount(), 0.7f);

    // Without an indicator the calls must log an error and carry on.
    lower->process_indicator = nullptr;
    lower->HideProgressIndicator()->SetProgress(1);
    EXPECT_TRUE(TakeError("Warning Panel progress"));
}

TEST_F(NoticeTest, AClosingNoticeDoesNotComeBack) {
    WarningPanel::Show("closing", false)->HideMessage();
    // Hiding and showing all views again must not revive a notice that is already on its way out.
    OrderedViewsManager::SetVisibility(false);
    OrderedViewsManager::SetVisibility(true);
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(NoticeTest, PresetsSpeakTheCurrentLanguage) {
    StartUp();
    for (const auto& [language, text] :
         {std::pair(Language::Russian, "Пожалуйста, подождите"), std::pair(Language::English, "Please wait")}) {
        LocalizationManager::SetLanguage(language);
        // Also outlasts the closing of the notice tapped away in the pass before.
        RunFor(1);
        EXPECT_EQ(WarningPanel::ShowPleaseWait()->warning_text->text, text);
        RunFor(kOpening);
        TapAt({640, 360});
        EXPECT_FALSE(WarningPanel::IsShown());
    }
}

TEST_F(NoticeTest, AcceptingAnUpdateOpensTheStoreOnAndroidOnly) {
    const auto panel = WarningPanel::ShowUpdateApplication();
    panel->accept_button->Click();
    EXPECT_TRUE(WarningPanel::IsShown());
    // Read before the platform changes. The final comparison holds one address for two clicks, so
    // the click on iOS opened nothing.
    const std::vector store{ConstSettings::GetApplicationMarketURL()};
    PlayOn(device::Platform::IOS);
    panel->accept_button->Click();
    EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_EQ(device::Device::OpenedUrls(), store);
}

TEST_F(NoticeTest, TheOneToastForgetsItsEarlierDeadline) {
    const auto toast = ServiceMessage::Show("one", 2);
    RunFor(1);
    EXPECT_EQ(ServiceMessage::Show("two"), toast);
    // Three seconds after "one" its deadline of 2 has passed, but "two" replaced it.
    RunFor(2);
    EXPECT_TRUE(toast->Self()->IsActive());
    EXPECT_EQ(toast->message->text, "two");

    toast->SetPosition(TextAlignment::UpperRight);
    EXPECT_NEAR_POINT(UiRect::On(toast->Self())->WorldCorners()[2], Vec2(1280, 720), 0.01);

    ServiceMessage::Show("three", 1);
    // Toasts run on game time, unlike the warnings: at half speed 1 second lasts 2 real ones,
    // between the checks at 1.9 and 2.1.
    Clock::SetScale(0.5f);
    RunFor(1.9);
    EXPECT_TRUE(toast->Self()->IsActive());
    RunFor(0.2);
    EXPECT_FALSE(toast->Self()->IsActive());
}

using NoticeWithoutTemplatesTest = EngineTest;

TEST_F(NoticeWithoutTemplatesTest, EveryCallIsHarmless) {
    const auto panel = WarningPanel::ShowNoConnection(false)->SetTitle("a")->SetMessage("b")->SetToggle("c");
    panel->OnAccept(nullptr)->OnCancel(nullptr)->SetEndlessProgress()->SetProgress(1)->HideProgressIndicator();
    bool value = false;
    EXPECT_FALSE(panel->TryGetToggleValue(value));
    EXPECT_TRUE(WarningPanel::IsShown());
    WarningPanel::Hide();
    // With no closing animation to wait for, the panel is gone at once.
    EXPECT_FALSE(panel);

    ServiceMessage::Show("a", 1)->SetPosition(TextAlignment::UpperLeft)->SetAlligment(TextAlignment::UpperLeft);
    ServiceMessage::Show("b")->HideMessage();
    ServiceMessage::Hide();
    RunFor(2);
    // Hiding the toast must not switch off the object that carries the services.
    EXPECT_TRUE(ServiceContainer::gameObject()->IsActive());
}

} // namespace
