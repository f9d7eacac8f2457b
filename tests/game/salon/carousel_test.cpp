/*
 * Moves the salon's row of tools by arrows, drags and the demonstration, and checks where it stops
 * and what it does to the open panel and the tool in hand. Most tests compare the short text from
 * Page, which sums up the row's offset, its dots and its arrows after each gesture. The remaining
 * tests cover the hint and the smaller scrollers of the same scene, reading their offsets
 * directly.
 */
#include "game/salon/carousel.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "game/salon/bar_test.h"

namespace {

class Carousel : public BarTest {
protected:
    static constexpr float kSpacing = 136;
    static constexpr Vec2 kGrip{640, 40};

    Carousel() {
        Enter("SampleCarousel");
        RunFor(2.1);
    }

    /// The tool at the row's left end, and the dots as "o*o".
    static std::string Page() {
        // The row moves left by one spacing per tool: an offset of -408 gives 408 / 136 = 3.
        // Rounding absorbs what is left of the easing.
        std::string page = fmt::format("{} ", std::lround(-Get<UiRect>("Row")->AnchoredPosition().x / kSpacing));
        for (const char* dot : {"dot0", "dot1", "dot2"}) page += Get<Image>(dot)->color == kWhite ? '*' : 'o';
        // An arrow appears in the text only while it is active, so "<8 oo*" means that the row
        // can't go further right.
        return (Get("LeftArrow")->IsActive() ? "<" : "") + page + (Get("RightArrow")->IsActive() ? ">" : "");
    }
    static Ref<InstrumentButtonsController> Bar() { return Get<InstrumentButtonsController>("Bar"); }
};

TEST_F(Carousel, TheArrowsStepAlongTheRow) {
    EXPECT_EQ(Page(), "0 *oo>");
    // Steps right go 0, 3, 6 and then 8, where the row ends. Steps left from there stop at 3 and
    // 0, not at 6.
    for (const auto& [arrow, page] : {std::pair{"RightArrow", "<3 o*o>"},
                                      {"RightArrow", "<6 oo*>"},
                                      {"RightArrow", "<8 oo*"},
                                      {"LeftArrow", "<3 o*o>"},
                                      {"LeftArrow", "0 *oo>"}}) {
        Tap(arrow);
        EXPECT_EQ(Page(), page);
    }
}

TEST_F(Carousel, ALongDragTurnsAPageAndAShortOneEasesBack) {
    // Each drag starts where the last one ended. 140 pixels ease back, 170 turn one page of four
    // tools and 200 go two pages; at the end of the row, -300 changes nothing.
    for (const auto& [pixels, page] : {std::pair{-140, "0 *oo>"},
                                       {-170, "<4 o*o>"},
                                       {-200, "<8 oo*"},
                                       {-300, "<8 oo*"},
                                       {170, "<4 o*o>"},
                                       {140, "<4 o*o>"},
                                       {200, "0 *oo>"}}) {
        Drag(kGrip, {pixels, 0});
        EXPECT_EQ(Page(), page) << pixels;
    }
    // Once the visit is over, a drag that moved two pages before does nothing.
    InSalonSceneController::levelFinished()();
    Drag(kGrip, {-200, 0});
    EXPECT_EQ(Page(), "0 *oo>");
}

TEST_F(Carousel, MovingItClosesThePanelAndPutsTheToolAway) {
    Tap("Row/towel");
    Tap("HeadButton");
    ASSERT_EQ(MainGameController::Instance()->mode, Mode::MODE_TOWEL);
    ASSERT_EQ(OpenPanels(), "Head");
    // 50 pixels are too few to turn a page, but any such movement must already close the panel and
    // put the towel away.
    Drag(kGrip, {-50, 0});
    EXPECT_EQ(OpenPanels(), "");
    EXPECT_EQ(MainGameController::Instance()->mode, Mode::MODE_NONE);
    Tap("HeadButton");
    EXPECT_EQ(OpenPanels(), "Head");
}

TEST_F(Carousel, ADotThatIsMissingIsNotLit) {
    // Place 9 lies beyond the last stop at 8 and has no dot of its own, so all three stay unlit.
    ScrollingController::Instance()->LerpToPosTutorial(9);
    RunFor(2);
    EXPECT_THAT(Page(), testing::EndsWith(" ooo"));
}

TEST_F(Carousel, TheDemonstrationPressesEachButtonOnItsPageAndThenFreesThem) {
    std::string story;
    // TapAt, since Tap would run a second and the first presses would go unrecorded.
    TapAt(Area("Demonstrate").Center());
    const double start = Clock::Now();
    std::string last;
    while (Clock::Now() < start + 8.7) {
        for (const Ref<ButtonsAccesoryDown>& button : FindAll<ButtonsAccesoryDown>()) {
            // A press lasts several frames, so a button is noted only when it differs from the one
            // noted last.
            if (button->GetComponent<Animator>()->StateName() != "Pressed" || button->Name() == last) continue;
            last = button->Name();
            const auto page = Fields::Of(*ScrollingController::Instance()).Write()["minObjNum"].AsInt();
            story += fmt::format("{}{} ", last, page);
        }
        Frames();
    }
    EXPECT_EQ(story,
              "shampoo0 shower0 towel0 dryer0 comb4 scissors4 shaver4 balm4 curler8 straightener8 brush8 elixir8 "
              "HeadButton8 GlassesButton8 NeckButton8 ");
    // The demonstration still holds the buttons, so this tap opens nothing; eight seconds later
    // the same tap works.
    Tap("HeadButton");
    EXPECT_EQ(OpenPanels(), "");
    RunFor(8);
    EXPECT_EQ(Page(), "0 *oo>");
    Tap("HeadButton");
    EXPECT_EQ(OpenPanels(), "Head");
    EXPECT_EQ(SettingsStore::GetInt("Demonstrate"), 1);
}

TEST_F(Carousel, TheBarsHintTakesTwoStepsOnTheFirstVisitOnly) {
    EXPECT_TRUE(Bar()->_fingerTutorial.IsPlaying());
    // The first of the two steps: the hint goes on until Demonstrate is tapped as well.
    Tap("HeadButton");
    EXPECT_TRUE(Bar()->_fingerTutorial.IsPlaying());
    Tap("Demonstrate");
    EXPECT_FALSE(Bar()->_fingerTutorial.IsPlaying());

    Tap("Restart");
    AwaitVisit();
    RunFor(3);
    // On the second visit the hint isn't made at all, rather than made and stopped.
    EXPECT_FALSE(Bar()->_fingerTutorial);
}

TEST_F(Carousel, TheColoursStepByOneAndStopAtTheirEnds) {
    const auto shift = [] { return Get<UiRect>("Beads")->AnchoredPosition().x; };
    Tap("LeftColour");
    EXPECT_NEAR(shift(), 0, 1);
    Tap("RightColour");
    EXPECT_NEAR(shift(), -80, 1);
    // With the tap before, that makes seven steps of 80, or -560, but the beads stop at -400,
    // after five.
    for (int i = 0; i < 6; ++i) Tap("RightColour");
    EXPECT_NEAR(shift(), -400, 1);
}

TEST_F(Carousel, TheShelfStepsByTenthsAndScrollsOnlyUnderTheFinger) {
    const Ref<ScrollView> shelf = Get<ScrollView>("Scrollers/Shelf");
    // From the top at 1 the taps lead to 0.9, 0.8 and back to 0.9.
    for (const char* button : {"Down", "Down", "Up"}) Tap(button);
    EXPECT_NEAR(shelf->NormalizedPosition().y, 0.9, 0.001);

    // Press and Release are used apart, because the shelf is enabled, and changing position
    // barred, only in between.
    Press(Area("Scrollers/Shelf").Center());
    EXPECT_TRUE(shelf->IsEnabled());
    EXPECT_FALSE(Visit().CanChangePosition);
    Release();
    EXPECT_FALSE(shelf->IsEnabled());
    EXPECT_TRUE(Visit().CanChangePosition);
}

TEST_F(Carousel, TheRibbonIsPinnedAtItsEndsUntilItsBarMoves) {
    const auto shift = [] { return Get<UiRect>("Bows")->AnchoredPosition().x; };
    Drag(Area("Track").Center(), {0, -300});
    // Moved by hand without touching the bar, the ribbon is back at its end, -716, one frame
    // later.
    Get<UiRect>("Bows")->SetAnchoredPosition({-300, 0});
    Frames();
    EXPECT_NEAR(shift(), -716, 0.01);
    // A tap on the middle of the track brings the ribbon halfway: -716 / 2 = -358.
    Tap("Track");
    EXPECT_NEAR(shift(), -358, 1);
}

} // namespace
