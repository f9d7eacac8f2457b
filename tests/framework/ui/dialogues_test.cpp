/*
 * Exercises the dialogue panels: their growing and shrinking, their place among the ordered views,
 * and the pause panel and quit question built on such dialogues. Load builds a canvas with a
 * chosen panel component, a full-screen blocker and the panel object, and the tests then open and
 * close it by code, key or tap. Closing has two stages that the tests keep apart: isVisible turns
 * false at once, while the objects stay active until the shrinking ends.
 */
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/runtime/runtime.h"
#include "framework/core/ads_interop.h"
#include "framework/core/pause_manager.h"
#include "framework/ui/pause_panel.h"
#include "framework/ui/quit_menu.h"
#include "panel_test.h"

namespace {

class DialogueTest : public PanelTest {
protected:
    // Seconds that outlast one growing or shrinking.
    static constexpr double kSettled = 0.3;

    // The type names the component placed on the canvas, and the fields are added to its settings.
    // Doubled braces come out of the formatting as single ones. The panel object also carries a
    // PauseButton that resumes, which the pause test taps.
    void Load(const std::string& type, const std::string& fields = {}) {
        LoadScene(fmt::format(R"(
Canvas:
  Canvas: {{}}
  {}: {{pannel: Panel, blocker: Blocker, {}}}
  children:
    Blocker: {{UiRect: {{anchors: stretch}}, Image: {{}}}}
    Panel: {{UiRect: {{}}, Image: {{}}, Button: {{}}, PauseButton: {{pause: false}}}})",
                              type, fields));
        panel = Get<DialoguePanel>("Canvas");
    }

    static float Scale() { return Get("Panel")->LocalScale().x; }
    static bool IsOn() { return Get("Panel")->IsActive() && Get("Blocker")->IsActive(); }

    Ref<DialoguePanel> panel;
};

TEST_F(DialogueTest, GrowsAndShrinksInRealTimeAndIgnoresAHastyTap) {
    Load("SettingsPanel");
    EXPECT_FALSE(IsOn());
    std::vector<bool> heard;
    panel.As<SettingsPanel>()->OnSettingsShown() += [&](bool on) { heard.push_back(on); };
    // With game time stopped, the panel can only move if its animation runs on real time.
    Clock::SetScale(0);

    panel->TogglePannel();
    // A tap on the blocker this soon after opening must not close the panel, which goes on to full
    // size below.
    TapAt(kCorner);
    Frames(3);
    EXPECT_NEAR(Scale(), 0.5, 0.1);
    RunFor(kSettled);
    EXPECT_NEAR(Scale(), 1, 1e-4);

    TapAt(kCorner);
    Frames(4);
    EXPECT_TRUE(IsOn() && !panel->isVisible());
    // Hiding is not announced while the panel is still shrinking. As it is reopened before the
    // end, that closing is never announced at all, and the final list holds true twice before its
    // one false.
    EXPECT_EQ(heard, std::vector{true});
    panel->TogglePannel();
    RunFor(kSettled);
    EXPECT_TRUE(IsOn() && Scale() > 0.999f) << "reopened while it was closing";

    panel->TogglePannel();
    RunFor(kSettled);
    EXPECT_FALSE(IsOn());
    EXPECT_EQ(heard, (std::vector{true, true, false}));
}

TEST_F(DialogueTest, AViewAboveClosesItOrOnlyHidesIt) {
    for (const bool closes : {true, false}) {
        Load("DialoguePanel", fmt::format("contains_external_links: true, disable_on_overlap_view: {}", closes));
        panel->ShowPannel(true, false);
        // The notice starts closing as soon as it is shown, yet it still covers the panel during
        // the first wait.
        WarningPanel::Show("above", false)->HideMessage();
        RunFor(kSettled);
        EXPECT_FALSE(IsOn());
        RunFor(kSettled);
        // A panel that closes on overlap stays closed and has left the registry once the notice is
        // gone. One that is only hidden comes back and still counts as a visible view, until
        // disabling it takes it out.
        EXPECT_EQ(IsOn(), !closes);
        EXPECT_EQ(OrderedViewsManager::IsVisibilityAny(), !closes);
        panel->SetEnabled(false);
        EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());
    }
}

TEST_F(DialogueTest, WhileOpenItHidesTheOverlaysBelowIt) {
    LoadScene(R"(
Banner: {OrderedGameObject: {}}
Canvas:
  Canvas: {}
  DialoguePanel: {pannel: Panel, blocker: Blocker, contains_external_links: true}
  children:
    Blocker: {UiRect: {anchors: stretch}, Image: {}}
    Panel: {UiRect: {}, Image: {}})");
    panel = Get<DialoguePanel>("Canvas");
    Frames();
    panel->ShowPannel(true);
    EXPECT_FALSE(Get("Banner")->IsActive());
    panel->ShowPannel(false);
    // The panel gives up its place among the views only when it has finished shrinking, so the
    // banner must not flash up behind it.
    Frames(3);
    EXPECT_FALSE(Get("Banner")->IsActive()) << "the panel is still shrinking";
    RunFor(kSettled);
    EXPECT_TRUE(Get("Banner")->IsActive());
}

TEST_F(DialogueTest, StaysClosedBelowAHigherView) {
    Load("DialoguePanel", "contains_external_links: true, order_of_view: -1");
    WarningPanel::Show("above", false);
    panel->ShowPannel(true);
    RunFor(kSettled);
    // Both are checked, because a panel that merely waited to return would have its objects off as
    // well.
    EXPECT_FALSE(IsOn() || panel->isVisible());
}

TEST_F(DialogueTest, OneThatIsOnlyHiddenWaitsBelowAHigherView) {
    Load("DialoguePanel", "contains_external_links: true, order_of_view: -1, disable_on_overlap_view: false");
    WarningPanel::Show("above", false);
    panel->ShowPannel(true);
    RunFor(kSettled);
    EXPECT_FALSE(IsOn());
    WarningPanel::Hide();
    // A longer wait than usual, since the notice has to make way before the panel can grow.
    RunFor(2 * kSettled);
    EXPECT_TRUE(IsOn() && Scale() > 0.999f);
}

TEST_F(DialogueTest, ThePausePanelMirrorsThePause) {
    Load("PausePanel");
    // Four ways to resume: the back key, the blocker, the panel's own button and disabling the
    // component. Disabling has to come last, because the panel then no longer answers the key that
    // starts each pass.
    const std::function<void()> resumes[] = {[] { PressKey(Key::Escape); }, [] { TapAt(kCorner); },
                                             [] { Tap(Get("Panel")); }, [&] { panel->SetEnabled(false); }};
    for (const auto& resume : resumes) {
        EXPECT_FALSE(IsOn());
        PressKey(Key::Escape);
        RunFor(kSettled);
        EXPECT_TRUE(IsOn() && PauseManager::IsPaused());
        EXPECT_EQ(Screen::sleepTimeout, Screen::kNeverSleep);
        resume();
        RunFor(kSettled);
        EXPECT_FALSE(PauseManager::IsPaused());
        EXPECT_EQ(Screen::sleepTimeout, Screen::kSystemSleep);
    }
    // The disabled panel ignores the key, so nothing is paused.
    PressKey(Key::Escape);
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(DialogueTest, ThePausePanelIgnoresAnAdButMayFollowTheApplication) {
    Load("PausePanel", "ignore_application_pause: false");
    AdsInterop::isFullscreenAdVisible(true);
    PauseManager::SetPause(true);
    EXPECT_FALSE(panel->isVisible());
    PauseManager::SetPause(false);
    AdsInterop::isFullscreenAdVisible(false);

    Runtime::SetPaused(true);
    // The return of the application does not lift the pause: the panel stays up until the player
    // resumes.
    Runtime::SetPaused(false);
    EXPECT_TRUE(panel->isVisible() && PauseManager::IsPaused());
}

TEST_F(DialogueTest, TheBackKeyTogglesTheQuitQuestionAndOnlyItsButtonQuits) {
    StartUp();
    LoadScene("Menu: {QuitMenu: {localizationKey: unknown, picture: ui/panels/goodbye}}");
    PressKey(Key::Escape);
    EXPECT_EQ(WarningPanel::Instance()->warning_text->text, "Do you want to quit ?");
    PressKey(Key::Escape);
    // The second press closes the question, and the third, coming straight after it, must not
    // bring it back.
    PressKey(Key::Escape);
    EXPECT_FALSE(WarningPanel::IsShown());

    Get<QuitMenu>("Menu")->HideDialogue();
    PressKey(Key::Escape);
    RunFor(1);
    // The picture dismisses the question without quitting, whereas the accept button below
    // requests the quit.
    Tap(WarningPanel::Instance()->image);
    EXPECT_FALSE(WarningPanel::IsShown() || Runtime::IsQuitRequested());

    RunFor(1);
    PressKey(Key::Escape);
    RunFor(1);
    Tap(WarningPanel::Instance()->accept_button);
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

} // namespace
