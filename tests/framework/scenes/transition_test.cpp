/*
 * Drives scene switches through the loader and checks what a player would see and what handlers
 * hear. A switch covers the screen, loads, changes the current scene and then uncovers, and the
 * loader counts as free again before the uncovering ends. Finish therefore returns while the cover
 * may still be up, which is why many tests check IsCovered separately. Handlers and settings
 * changed within a test stay in force for its later switches, so the order of the steps matters.
 */
#include "engine/core/clock.h"
#include "engine/input/event_system.h"
#include "engine/scene/types.h"
#include "framework/scenes/loading_widgets.h"
#include "framework/ui/warning_panel.h"
#include "support/scene_flow_test.h"

namespace {

using TransitionTest = SceneFlowTest;

/// Asks for a switch as soon as its scene is made.
class Eager : public Component {
public:
    // This runs while the switch to its own scene is still under way, so the request is refused
    // and "Eager" stays current.
    void WhenCreated() override { SceneLoaderBase::SwitchToScene("A"); }
};

TEST_F(TransitionTest, ASwitchCoversLoadsAndIsFreeWhileItUncovers) {
    std::vector<float> progress;
    // The note captures the scene and the cover's alpha at the moment of the event. "A at 1"
    // proves that the old scene is still current behind a fully opaque cover.
    Loader::OnScreenObscured() += [&] { notes.push_back(fmt::format("{} at {}", Current(), Alpha())); };
    Loader::OnLoadProgressChange() += [&](float value) {
        progress.push_back(value);
        EXPECT_TRUE(ShowsIndicator());
    };
    // With the game clock stopped, the switch still has to take its usual time, so the fades
    // cannot depend on scaled time.
    Clock::SetScale(0);
    Loader::SwitchToScene("b");
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(Loader::GetTargetSceneName(), "b");
    EXPECT_NEAR(Finish(), 0.55, 0.05);

    EXPECT_EQ(Current(), "B");
    EXPECT_EQ(Loader::GetPreviousSceneName(), "A");
    EXPECT_EQ(notes, Notes{"A at 1"});
    EXPECT_EQ(progress.front(), 0.01f);
    EXPECT_EQ(progress.back(), 1);
    EXPECT_TRUE(FindFirst<EventSystem>());
    EXPECT_TRUE(IsCovered());
    EXPECT_FALSE(ShowsIndicator());
    RunFor(0.55);
    EXPECT_FALSE(IsCovered());
}

TEST_F(TransitionTest, TheIndicatorStaysOutOfSightUnlessTheLoadTakesAWhile) {
    // The alpha is read only while the indicator shows. Otherwise the result is 0, so a missing
    // indicator and a fully transparent one count the same.
    const auto indicatorAlpha = [] { return ShowsIndicator() ? Layer()->Child(1)->GetComponent<UiGroup>()->alpha : 0; };
    Loader::SwitchToScene("B")->AnimationDuration(2);
    RunFor(1.5);
    EXPECT_EQ(indicatorAlpha(), 1);
    Finish();
    for (Loader::SwitchToScene("A"); Loader::IsLoadingLevel(); Frames()) EXPECT_EQ(indicatorAlpha(), 0);
}

TEST_F(TransitionTest, WhatCannotStartIsRefused) {
    // The empty name and "None" are refused alike, with the same error and no transition returned.
    for (const char* target : {"", "None"}) {
        EXPECT_FALSE(Loader::SwitchToScene(target));
        EXPECT_TRUE(TakeError("Switch to Null scene is impossible!"));
    }
    Loader::SetTargetScene("B");
    EXPECT_TRUE(TakeError("only when switching"));

    const auto running = Loader::SwitchToScene("B");
    // A second request hands back the transition that is already running and drops its own target,
    // so the scene reached is "B" and not "First".
    EXPECT_EQ(Loader::SwitchToScene("First"), running);
    EXPECT_TRUE(TakeError("There is still a transition"));
    Finish();
    EXPECT_EQ(Current(), "B");
    // A transition is good for one run. Applying it again after it finished fails with an error.
    EXPECT_FALSE(Loader::ApplyTransition(running));
    EXPECT_TRUE(TakeError("cannot be reused"));
}

TEST_F(TransitionTest, TheMethodAndTheSettersDecideHowLongItTakes) {
    const auto secondsOf = [](auto start) {
        // Three seconds let the uncovering of the previous switch end, so that each measurement
        // starts from an idle screen.
        RunFor(3);
        start();
        return Finish();
    };
    using enum TransitionMethod;
    EXPECT_NEAR(secondsOf([] { Loader::SwitchToScene("B", Default, 2); }), 2, 0.1);
    EXPECT_LT(secondsOf([] { Loader::SwitchToScene("B", None, 2); }), 0.1);
    EXPECT_FALSE(IsCovered());
    // The negative fade-in brings back about 0.5 seconds in place of the 2 passed to
    // SwitchToScene. The zero fade-out means that nothing is covered once Finish returns.
    EXPECT_NEAR(secondsOf([] { Loader::SwitchToScene("B", 2)->FadeInDuration(-1).FadeOutDuration(0); }), 0.5, 0.1);
    EXPECT_FALSE(IsCovered());
    // The same 2 set through AnimationDuration measures about 2.5 seconds, half a second more than
    // when it is passed as an argument.
    EXPECT_NEAR(secondsOf([] { Loader::SwitchToScene("B")->AnimationDuration(2); }), 2.5, 0.1);
    // Default takes its method from the settings, so None there makes the switch immediate in
    // spite of the duration of 2.
    MOXSettings::settings().transition_method = None;
    EXPECT_LT(secondsOf([] { Loader::SwitchToScene("B", Default, 2); }), 0.1);
}

TEST_F(TransitionTest, ItsColourTintsBothFades) {
    Loader::SwitchToScene("B")->FadeColor(kBlack);
    // A quarter of a second falls inside the fade-in. The second check, after Finish, sees the
    // colour on the way out.
    RunFor(0.25);
    EXPECT_EQ(Layer()->GetComponent<Graphic>()->color, kBlack);
    Finish();
    EXPECT_EQ(Layer()->GetComponent<Graphic>()->color, kBlack);
}

TEST_F(TransitionTest, AQuietSwitchHoldsItsSceneBackUntilAllowed) {
    Loader::OnScreenObscured() += Noting("obscured");
    const auto transition = Loader::SwitchToScene("B");
    transition->AllowSceneActivation(false).VisibleLoading(false).AllowScreenObscuredEvent(false);
    // Three seconds is far more than an ordinary switch needs, so "A" is still current because of
    // the hold and not for lack of time.
    RunFor(3);
    EXPECT_EQ(Current(), "A");
    EXPECT_EQ(Alpha(), 1);
    EXPECT_FALSE(ShowsIndicator());
    transition->AllowSceneActivation();
    Finish();
    EXPECT_EQ(Current(), "B");
    EXPECT_TRUE(notes.empty());
}

TEST_F(TransitionTest, TheNewSceneCannotSwitchAwayWhileItIsBeingMade) {
    Types::Register<Eager>();
    AddDocument("scene", "Eager", "Eager: {Eager: {}}");
    Switch("Eager");
    EXPECT_TRUE(TakeError("There is still a transition"));
    RunFor(2);
    EXPECT_EQ(Current(), "Eager");
}

TEST_F(TransitionTest, AMissingTargetGivesWayToTheFirstSceneAndThatToTheNotice) {
    Switch("Nowhere");
    EXPECT_EQ(Current(), "First");

    MOXSettings::settings().first_scene_name = "Neither";
    Loader::SwitchToScene("Nowhere");
    // RunFor stands in for Finish because this load never completes: the notice is up, the screen
    // stays covered and the loader stays busy.
    RunFor(3);
    EXPECT_TRUE(TakeError("First scene Neither are not found."));
    EXPECT_TRUE(WarningPanel::IsShown());
    EXPECT_TRUE(Loader::IsLoadingLevel());
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(TransitionTest, StoppedBeforeItsLoadItUncoversAtOnceAndLoadsNothing) {
    const auto expectNothingFollows = [&] {
        RunFor(2);
        EXPECT_FALSE(Loader::IsLoadingLevel());
        EXPECT_FALSE(IsCovered());
        EXPECT_EQ(Current(), "A");
    };
    // Zero seconds stops the switch before it has run a frame, and 0.25 stops it in the middle of
    // the fade-in.
    for (const double seconds : {0.0, 0.25}) {
        const auto kept = Loader::SwitchToScene("B");
        RunFor(seconds);
        TransitionHandler::Stop();
        EXPECT_FALSE(IsCovered());
        expectNothingFollows();
    }
    Loader::OnLoadProgressChange() += [](float) { TransitionHandler::Stop(); };
    Loader::SwitchToScene("B");
    expectNothingFollows();
    // A marker. A switch that went on past the obscured event would replace it with "A", the scene
    // being left.
    Loader::TrySetPreviousSceneName("Earlier");
    Loader::OnScreenObscured() += &TransitionHandler::Stop;
    Loader::SwitchToScene("B");
    expectNothingFollows();
    EXPECT_EQ(Loader::GetPreviousSceneName(), "Earlier") << "the offers were asked";
}

TEST_F(TransitionTest, StoppedWhileHeldBackItBlocksNoLaterSwitch) {
    Loader::SwitchToScene("B")->AllowSceneActivation(false);
    // After one second the screen is covered and the switch is waiting for its permission, so Stop
    // has to drop a load that is held back.
    RunFor(1);
    TransitionHandler::Stop();
    Switch("First");
    EXPECT_EQ(Current(), "First");
}

TEST_F(TransitionTest, AProgressHandlerThatThrowsEndsOnlyThatValue) {
    Loader::OnLoadProgressChange() += [](float value) {
        if (value < 1) throw std::runtime_error("clumsy");
    };
    // Subscribed after the throwing handler, so it misses each value below 1 and hears only the
    // final 1. The exception cuts off the delivery of one value but not the values that follow.
    Loader::OnLoadProgressChange() += [&](float value) { notes.push_back(fmt::format("{}", value)); };
    Switch("B");
    EXPECT_TRUE(TakeError("OnLoadProgressChange"));
    EXPECT_EQ(notes, Notes{"1"});
}

TEST_F(TransitionTest, WidgetsFollowTheProgressWhileEnabledAndStartOutEmpty) {
    LoadScene(R"(
        Panel:
          UiRect: {size: [200, 20]}
          children:
            Ring: {Image: {fill: Clockwise}, LoadingIndicator: {}}
            Figure: {Text: {text: old}, LoadingPercent: {}}
            Bar: {UiRect: {anchors: stretch}, LoadingProgressRect: {}})");
    const auto shown = [] {
        return fmt::format("{:.3f} {:.1f} {}", Get<Image>("Ring")->FillAmount(), Get<UiRect>("Bar")->Size().x,
                           Get<Text>("Figure")->text);
    };
    EXPECT_EQ(shown(), "0.000 0.0 ");
    // 0.456 of the 200-wide panel is 91.2, and the text shows the same value as 45.6%.
    Loader::ChangeLoadProgress(0.456f);
    EXPECT_EQ(shown(), "0.456 91.2 45.6%");
    Get("Panel")->SetActive(false);
    Loader::ChangeLoadProgress(1);
    EXPECT_EQ(shown(), "0.456 91.2 45.6%");
    // Enabling resets the widgets to empty. They do not catch up with the 1 sent while they were
    // inactive.
    Get("Panel")->SetActive(true);
    EXPECT_EQ(shown(), "0.000 0.0 ");
}

} // namespace
