/*
 * Loads small scenes from text, lets frames run and compares what the widgets show with expected
 * values, often a table of moments. ExpectScales and ExpectPositions pass a fixed reader to
 * Expect, so their scenes must name the object Toy or View. Each such call counts its seconds from
 * its own start, so a second call carries on where the first one stopped.
 */
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/scene/stage.h"
#include "game/widgets/auto_scroll.h"
#include "game/widgets/fades.h"
#include "game/widgets/pulses.h"
#include "game/widgets/readouts.h"
#include "game/widgets/star_trail.h"
#include "support/game_test.h"

namespace game {
namespace {

class WidgetsTest : public GameTest {
protected:
    /// Seconds since the call, and the value that is due by then.
    using Timeline = std::vector<std::pair<double, float>>;

    // Waits on the real clock, so it also ends when the time scale is 0. Moments must be in rising
    // order, since time cannot go back. All are measured from one start, so the overshoot of a
    // frame does not add up from entry to entry.
    static void Expect(const Timeline& timeline, const std::function<float()>& read, float tolerance) {
        const double start = Clock::RealNow();
        for (const auto& [seconds, value] : timeline) {
            while (!HasReached(Clock::RealNow(), start + seconds)) Frames();
            EXPECT_NEAR(read(), value, tolerance) << "after " << seconds << " s";
        }
    }
    static void ExpectScales(const Timeline& timeline) {
        Expect(
            timeline, [] { return Get("Toy")->LocalScale().x; }, 0.03f);
    }

    // Doubled braces come out of the format as single ones; the children are put in between. With
    // no items the list is empty, and the comma after the last item is part of the text.
    static void LoadStrip(int items, bool oneWay) {
        std::string children;
        for (int i = 0; i < items; ++i) children += fmt::format("Item{}: {{UiRect: {{size: 100}}}}, ", i);
        LoadScene(fmt::format(R"(
View:
  UiRect: {{size: 100}}
  ScrollView: {{content: Items, vertical: false}}
  AutoScroll: {{interval: 1, animationDuration: 0.5, oneWay: {}}}
  children:
    Items: {{UiRect: , RowLayout: {{stretches: false}}, ContentFitter: {{width: true}}, children: {{{}}}}})",
                              oneWay, children));
    }
    static void ExpectPositions(const Timeline& timeline) {
        Expect(
            timeline, [] { return Get<ScrollView>("View")->NormalizedPosition().x; }, 0.02f);
    }
};

TEST_F(WidgetsTest, EachPulseKeepsItsRhythm) {
    // The starting scales tell relative pulses from absolute ones. At scale 2 a factor of 0.1
    // swings by 2 * 0.1, between 1.8 and 2.2, whereas _pulsationValue 0.2 is itself the swing.
    // ButtonPulsationAnimation starts at 3 yet moves between 1 and 1.2, so it ignores the scale it
    // was given. In the last case Toy is the third button, and only its scale is read.
    const std::pair<std::string, Timeline> cases[] = {
        {"scale: 2, UiRect: , NewButtonPulsation: {_buttonTransform: ., _scaleFactor: 0.1, _timeOfAnimation: 16, "
         "_delay: 2}",
         {{2, 2.1f}, {4, 2.2f}, {5, 2}, {6, 1.8f}, {7.5, 2}, {9, 1.8f}, {11, 2}, {16, 2.2f}}},
        {"scale: 3, ButtonPulsationAnimation: ", {{0.25, 1.2f}, {1.25, 1.2f}, {1.75, 1}, {3.25, 1}, {3.75, 1.2f}}},
        {"ButtonPulsation: ", {{1.4, 1}, {2, 1.1f}, {2.5, 1}, {3, 1.1f}, {4, 1}, {5.5, 1.1f}}},
        {"ButtonScaleController: ", {{0.18, 1.4f}, {0.45, 1.2f}, {0.68, 1.4f}, {1.2, 1.2f}, {3.4, 1.2f}, {3.68, 1.4f}}},
        {"scale: 2, PulsationController: {_transform: ., _pulsationValue: 0.2}",
         {{0.5, 1.8f}, {1, 2}, {1.5, 2.2f}, {2.5, 1.8f}}},
        {"scale: 2, PulseButtons: {_priceButton: A, _watchVideoButton: B, _minigameButton: .}, children: {A: {}, B: "
         "{}}",
         {{0.9, 1}, {1.35, 1.1f}, {1.7, 1}, {2.05, 1.1f}}},
    };
    for (const auto& [body, timeline] : cases) {
        SCOPED_TRACE(body);
        LoadScene("Toy: {" + body + "}");
        ExpectScales(timeline);
    }
}

TEST_F(WidgetsTest, ARestartedPulseNeitherDoublesNorGrows) {
    LoadScene("Toy: {UiRect: , NewButtonPulsation: {_buttonTransform: ., _scaleFactor: 0.5, _timeOfAnimation: 4}}");
    RunFor(1);
    Get<NewButtonPulsation>("Toy")->StartPulsation();
    // The peak is 1 + 0.5 again. A pulse that took the current 1.5 as its resting size would reach
    // 1.5 * 1.5 = 2.25.
    ExpectScales({{1, 1.5f}});
    Get("Toy")->SetActive(false);
    // Switching the object off puts the resting scale back, which the restart then builds on.
    ExpectScales({{0.2, 1}, {0.5, 1}});
    Get("Toy")->SetActive(true);
    ExpectScales({{1, 1.5f}});
}

TEST_F(WidgetsTest, TheRealTimePulseIgnoresTheTimeScaleAndEndsWhenDisabled) {
    Clock::SetScale(0);
    LoadScene("Toy: {ButtonPulsationAnimation: }");
    ExpectScales({{0.25, 1.2f}});
    Get("Toy")->SetActive(false);
    // This pulse stays at the size it had when switched off, unlike NewButtonPulsation, which
    // returns to rest.
    ExpectScales({{0.25, 1.2f}});
}

TEST_F(WidgetsTest, AScalleButtonWaitsToBeTold) {
    LoadScene("Toy: {ScalleButton: }");
    ExpectScales({{1.8, 1}});
    Get<ScalleButton>("Toy")->StartScale();
    ExpectScales({{0.9, 1}, {1.8, 1.5f}, {2.8, 1}, {3.8, 1.5f}});
}

TEST_F(WidgetsTest, ATurnGoesOnClockwise) {
    LoadScene("Toy: {RotateController: {_transform: .}}");
    // A turn takes 6 s, or 60 degrees a second: after 1.5 s it has gone 90 degrees clockwise, read
    // as 360 - 90 = 270. The moments keep clear of 0, where a reading could jump between 0 and
    // 360.
    Expect(
        {{1.5, 270}, {4.5, 90}, {7.5, 270}, {10.5, 90}}, [] { return Get("Toy")->LocalAngle(); }, 2);
}

TEST_F(WidgetsTest, AStripScrollsBackOrGoesRoundOrStandsStill) {
    LoadStrip(3, false);
    // Three items of 100 in a view of 100 leave 200 to scroll, so a step is 0.5, and from the end
    // the strip runs back to 0.
    ExpectPositions({{0.8, 0}, {1.8, 0.5f}, {2.8, 1}, {3.8, 0}, {4.8, 0.5f}});
    LoadStrip(3, true);
    // Steps of a third fit a strip that is one item longer: (400 - 100) / 100 = 3 steps. It
    // reaches 1 just before it starts again from 0.
    ExpectPositions({{0, 0}, {0.8, 0}, {1.8, 0.333f}, {2.8, 0.667f}, {3.42, 1}, {3.8, 0}, {4.8, 0.333f}});
    for (const int items : {0, 1}) {
        LoadStrip(items, true);
        ExpectPositions({{2, 0}});
        // With fewer than two items there is nowhere to go, and the strip gets no extra child.
        EXPECT_EQ(Get("Items")->ChildCount(), items);
    }
}

TEST_F(WidgetsTest, ACountdownFollowsGameTimeAndStopsAtZero) {
    LoadScene("{Long: {Text: , TimerController: {_text: ., _seconds: 3725}},"
              " Short: {Text: , TimerController: {_text: ., _seconds: 2}}}");
    EXPECT_EQ(Get<Text>("Long")->text, "01:02:05");
    // Switching off and on must not leave two countdowns running. After 6.5 s six whole seconds
    // are gone, 3725 - 6 = 3719, or 01:01:59; two countdowns would have taken twelve.
    Get<TimerController>("Long")->SetEnabled(false);
    Get<TimerController>("Long")->SetEnabled(true);
    RunFor(6.5);
    Clock::SetScale(0);
    RunFor(3);
    EXPECT_EQ(Get<Text>("Long")->text, "01:01:59");
    EXPECT_EQ(Get<Text>("Short")->text, "00:00:00");
}

TEST_F(WidgetsTest, TheFrameRateDoesNotDependOnTheTimeScale) {
    Clock::SetScale(0.5f);
    LoadScene("Rate: {Text: , ShowFPS: }");
    RunFor(1.5);
    // At half speed 1.5 s are 0.75 s of game time, too early for a reading; 2.5 s are 1.25 s, and
    // the rate is still given in real seconds.
    EXPECT_EQ(Get<Text>("Rate")->text, "");
    RunFor(1);
    EXPECT_EQ(Get<Text>("Rate")->text, "60fps");
}

TEST_F(WidgetsTest, FadesTakeTheirTime) {
    LoadScene("Dim: {Image: , BlockerFade: {img: .}}");
    Expect(
        {{0.5, 0.25f}, {1, 0.5f}, {2, 0.5f}}, [] { return Get<Image>("Dim")->color.a; }, 0.02f);

    LoadScene("Cover: {Fader: {fadeOutTexture: samples/Curtain}}");
    const auto alpha = [] { return Fields::Of(*Get<Fader>("Cover")).Write()["alpha"].AsFloat(); };
    // Alpha changes by 0.8 a second, the number BeginFade answers: 0.625 * 0.8 = 0.5. It then
    // stops at 0, or at 1 for the other direction.
    Expect({{0.625, 0.5f}, {2, 0}}, alpha, 0.03f);
    EXPECT_EQ(Get<Fader>("Cover")->BeginFade(1), 0.8f);
    Expect({{0.625, 0.5f}, {2, 1}}, alpha, 0.03f);
}

TEST_F(WidgetsTest, StarsFollowADragAndTheTrailSwitchesItselfOff) {
    AddDocument("template", "Star", "{tag: Star, ParticleSystem: {duration: 1}, DestroyParticles: }");
    LoadScene("{Eye: {tag: MainCamera, Camera: }, Trail: {LineRenderer: , DrawLine: {stars_1: {template: Star}}}}");
    Press({640, 360});
    MoveTo({645, 360});
    RunFor(0.5);
    // Half a second with a move of 5 pixels leaves no star, so it takes distance. The move to 712
    // is 72 pixels from the press, one world unit.
    EXPECT_TRUE(FindAllWithTag("Star").empty());
    MoveTo({712, 360});
    ASSERT_EQ(FindAllWithTag("Star").size(), 1u);
    EXPECT_LT(glm::distance(FindWithTag("Star")->Position(), Vec3(1, 0, -1)), 1e-3f);

    Release();
    EXPECT_TRUE(DrawLine::instance()->IsLive());
    RunFor(0.15);
    EXPECT_FALSE(DrawLine::instance()->IsLive());
    // The star outlives the trail that made it and goes when its own particles have ended.
    EXPECT_TRUE(FindWithTag("Star"));
    RunFor(1);
    EXPECT_FALSE(FindWithTag("Star"));
}

TEST_F(WidgetsTest, FittersSizeTheCameraByTheirBands) {
    const struct {
        int width, height;
        float tablet, upright, rearranging;
    } cases[] = {{1920, 1080, 3, 3, 5},     {1024, 768, 11, 3, 6.8f}, {1280, 800, 9.4f, 3, 5.5f},
                 {800, 480, 7.1f, 3, 5.5f}, {1400, 1000, 3, 3, 6.8f}, {768, 1024, 3, 8, 3},
                 {1080, 1920, 3, 3, 3},     {2400, 1080, 3, 3, 3}};
    const auto sizeBy = [](const std::string& fitter) {
        LoadScene("Eye: {tag: MainCamera, Camera: {size: 3}, " + fitter + "}");
        return Get<Camera>("Eye")->size;
    };
    for (const auto& [width, height, tablet, upright, rearranging] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::Resize(width, height);
        EXPECT_EQ(sizeBy("AspectRatioScene: {mainCamera: .}"), tablet);
        EXPECT_EQ(sizeBy("C_CamTransformTo3x4: {size: 8}"), upright);
        EXPECT_EQ(sizeBy("CameraAspectBehaviour: "), rearranging);
    }
    EXPECT_TRUE(Logged("Планшет 16:10 Aspect = 1.6"));
}

TEST_F(WidgetsTest, FittersRearrangeObjects) {
    const auto load = [](int width) {
        Screen::Resize(width, 900);
        LoadScene(R"(
Eye: {tag: MainCamera, Camera: , CameraAspectBehaviour: {toResize: [Moved, Grown]}}
Moved: {position: [1, 1, 1], scale: 3, Resize: {xOffset: 1, yOffset: -2}}
Grown: {Resize: {scale: 2}}
Wall: {ScaleAndPosition_Changer: {_go: ., _camera: Eye, _scale_21x9: 4, _scale_4x3: 5}}
Blind: {ScaleAndPosition_Changer: {_go: ., _scale_21x9: 4}})");
    };
    load(1600);
    EXPECT_EQ(Get("Moved")->LocalPosition(), Vec3(1));
    // At 16:9 the 21x9 scale is applied to x alone, while the 4:3 one below sets x and y. Blind
    // has no camera and keeps its scale.
    EXPECT_EQ(Get("Wall")->LocalScale(), Vec3(4, 1, 1));
    EXPECT_EQ(Get("Blind")->LocalScale(), Vec3(1));
    EXPECT_TRUE(Logged("[x] Camera aspect ratio: [16x9]"));
    load(1200);
    // The offsets are added to x and y, 1 + 1 and 1 - 2, and z becomes 0. Moved gives no scale and
    // keeps its 3; Grown's z is flattened to 0 as well.
    EXPECT_EQ(Get("Moved")->LocalPosition(), Vec3(2, -1, 0));
    EXPECT_EQ(Get("Moved")->LocalScale().x, 3);
    EXPECT_EQ(Get("Grown")->LocalScale(), Vec3(2, 2, 0));
    EXPECT_EQ(Get("Wall")->LocalScale(), Vec3(5, 5, 1));
    load(900);
    EXPECT_EQ(Get("Wall")->LocalScale(), Vec3(1));
}

} // namespace
} // namespace game
