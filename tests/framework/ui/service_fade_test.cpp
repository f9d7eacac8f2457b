/*
 * Runs screen fades and checks three things against each other: how far the layer covers the
 * screen, what the receivers hear and when the caller's callback comes. The fixture registers a
 * receiver that writes to the same notes as the callbacks, so one list shows the order of both.
 * Time is stepped by hand, with checks shortly before and after the moment of a change. The last
 * test uses a fixture without the game's content, where there is no layer to fade.
 */
#include "engine/core/clock.h"
#include "engine/ui/canvas.h"
#include "support/scene_flow_test.h"
#include "support/shape_recorder.h"

namespace {

struct Listener : IFadeCallbackReceiver {
    Listener(Action onDark, Action onVisible) : dark(std::move(onDark)), visible(std::move(onVisible)) {}
    void OnScreenBeganToGetDark() override { dark(); }
    void OnScreenBecameFullyVisible() override { visible(); }

    Action dark, visible;
};

class FadeTest : public SceneFlowTest {
protected:
    FadeTest() { ServiceFade::AddReceiver(std::make_shared<Listener>(Noting("dark"), Noting("visible"))); }
};

TEST_F(FadeTest, AnAlphaFadeCoversAndUncoversInRealTime) {
    Clock::SetScale(0);
    const RoutineHandle fade = ServiceFade::FadeScreen(1, 1, Noting("covered"));
    EXPECT_EQ(notes, Notes{"dark"});
    RunFor(0.5);
    EXPECT_NEAR(Alpha(), 0.5, 0.02);
    EXPECT_TRUE(fade.IsRunning());
    RunFor(0.55);
    EXPECT_EQ(Alpha(), 1);

    // Uncovering is checked at 0.9 s and 1.05 s, around its end at 1 s. The receivers hear of the
    // clear screen before the caller's own callback runs.
    ServiceFade::SceneTransition(/*open=*/true, Noting("open"), 1);
    RunFor(0.9);
    EXPECT_TRUE(IsCovered());
    RunFor(0.15);
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(notes, (Notes{"dark", "covered", "visible", "open"}));
}

TEST_F(FadeTest, BothKindsCoverAWindowOfAnyShape) {
    for (const bool fills : {false, true}) {
        fills ? ServiceFade::FadeScreenFillAmount(1, 0, nullptr, false) : ServiceFade::FadeScreen(1, 0, nullptr);
        for (const auto& [width, height] : {std::pair{2400, 300}, {400, 1600}}) {
            // The fade is already over when the window changes, so the layer has to follow the new
            // shape by itself. Two opposite corners inside the bounds mean that the whole window
            // is inside.
            Screen::Resize(width, height);
            Frames();
            ShapeRecorder recorder;
            Canvas::Of(Get("FadeScreen"))->Draw(recorder);
            EXPECT_TRUE(recorder.Bounds().Contains({1, 1}) && recorder.Bounds().Contains(Screen::Size() - 1.0f))
                << width << "x" << height;
        }
    }
}

TEST_F(FadeTest, TheScreenDarkensAboveNineTenthsAndIsClearAgainBelowOneHundredth) {
    const auto fade = [](bool fills, float target) {
        fills ? ServiceFade::FadeScreenFillAmount(target, 0, nullptr, false)
              : ServiceFade::FadeScreen(target, 0, nullptr);
    };
    struct Case {
        bool fills;
        float from, target;
        Notes heard;
        bool covered;
    };
    // A fill shows its layer whatever its target.
    for (const Case& c : {Case{false, 0, 0.9f, {}, false}, Case{false, 0, 0.91f, {"dark"}, true},
                          Case{true, 0, 0.9f, {}, true}, Case{true, 0, 0.91f, {"dark"}, true},
                          Case{false, 1, 0.01f, {}, true}, Case{false, 1, 0.009f, {"visible"}, false},
                          Case{true, 1, 0.01f, {}, true}, Case{true, 1, 0.009f, {"visible"}, false}}) {
        SCOPED_TRACE(fmt::format("{} from {} to {}", c.fills ? "fill" : "alpha", c.from, c.target));
        // Brings the layer to its starting value at once; the notes that this causes are thrown
        // away, so only the second fade is judged.
        fade(c.fills, c.from);
        notes.clear();
        fade(c.fills, c.target);
        EXPECT_EQ(notes, c.heard);
        EXPECT_EQ(IsCovered(), c.covered);
    }
}

TEST_F(FadeTest, WithoutADurationItIsOverAtOnceAndAColourHoldsForOneFade) {
    EXPECT_FALSE(ServiceFade::FadeScreen(0.5f, 0, Noting("half")));
    EXPECT_FALSE(IsCovered());
    // Read before any coloured fade, to compare with once the black one has been followed by a
    // fade without a colour.
    const Color own = Layer()->GetComponent<Graphic>()->color;
    ServiceFade::FadeScreen(1, 0, Noting("covered"), kBlack);
    EXPECT_EQ(Layer()->GetComponent<Graphic>()->color, kBlack);
    // The layer is at 1 already, so despite the duration of 1 s nothing runs: the handle is empty
    // and the callback comes at once, though the receivers hear "dark" again.
    EXPECT_FALSE(ServiceFade::FadeScreen(1, 1, Noting("there already")));
    EXPECT_EQ(Layer()->GetComponent<Graphic>()->color, own);
    EXPECT_EQ(notes, (Notes{"half", "dark", "covered", "dark", "there already"}));
    const Color faint{0, 0, 0, 0.05f};
    ServiceFade::FadeScreen(1, 0, nullptr, faint);
    EXPECT_EQ(Layer()->GetComponent<Graphic>()->color, faint) << "only all four at 0 mean the layer's own";
}

TEST_F(FadeTest, ANewFadeCutsTheRunningOneShortAndTakesItsFullTime) {
    ServiceFade::FadeScreen(1, 1, [this] {
        // Called when the second fade cuts this one off at 0.5 s. The 9 s fade started here must
        // give way to the second as well, and the exception must not stop it.
        ServiceFade::FadeScreen(1, 9, Noting("started by the callback"));
        throw std::runtime_error("clumsy");
    });
    RunFor(0.5);
    ServiceFade::FadeScreen(0, 1, Noting("second"));
    EXPECT_TRUE(Logged("dimming operation is interrupted"));
    EXPECT_TRUE(TakeError("Service Fade Callback"));
    RunFor(0.5);
    // The second fade starts from 0.5 and takes its whole second, so halfway it stands at 0.25.
    // The 10 s that follow would show the 9 s fade if it were still alive.
    EXPECT_NEAR(Alpha(), 0.25, 0.02);
    RunFor(10);
    EXPECT_EQ(notes, (Notes{"dark", "dark", "started by the callback", "visible", "second"}));
}

TEST_F(FadeTest, AFadeThatAReceiverStartsGivesWayAsWell) {
    // A target of 0.5 is too low to tell the receivers "dark" again, so this receiver does not
    // call itself without end.
    const Action dim = [this] { ServiceFade::FadeScreen(0.5f, 1, Noting("receiver's")); };
    ServiceFade::AddReceiver(std::make_shared<Listener>(dim, nullptr));
    ServiceFade::FadeScreen(1, 1, Noting("covered"));
    RunFor(2);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(notes, (Notes{"dark", "receiver's", "covered"}));
}

TEST_F(FadeTest, AFadeEndsSilentlyWithItsLayer) {
    const RoutineHandle fade = ServiceFade::FadeScreen(1, 1, nullptr);
    DestroyImmediate(ServiceFade::Instance());
    Frames(2);
    EXPECT_FALSE(fade.IsRunning());
}

TEST_F(FadeTest, AFillFillsThenShowsTheIndicatorAndHolds) {
    ServiceFade::SetAlpha(1);
    ServiceFade::FadeScreenFillAmount(1, 2, Noting("covered"), /*visible_loading_ui=*/true);
    RunFor(0.5);
    // The fill takes the first half of the 2 s and the indicator holds for the second half, so the
    // callback is due at 2 s: not yet at 1.95, but by 2.05.
    EXPECT_NEAR(Fill(), 0.5, 0.02);
    EXPECT_FALSE(Layer()->GetComponent<Graphic>()->IsEnabled());
    EXPECT_FALSE(ShowsIndicator());
    RunFor(0.55);
    EXPECT_TRUE(ShowsIndicator());
    RunFor(0.9);
    EXPECT_EQ(notes, Notes{"dark"});
    RunFor(0.1);

    ServiceFade::HideLoadingUI();
    ServiceFade::FadeScreenFillAmount(0, 2, nullptr, false);
    RunFor(0.5);
    EXPECT_TRUE(Layer()->Child(0)->IsActive());
    RunFor(0.55);
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(notes, (Notes{"dark", "covered", "visible"}));
    EXPECT_EQ(Alpha(), 0) << "or the next alpha fade would start out covered";
}

TEST_F(FadeTest, ReceiversAreListedOnceAndMayLeaveOrThrowWhileTold) {
    ServiceFade::RemoveReceiver<Listener>();
    // It stands first in the list, so the search by type finds the leaver itself, which goes while
    // the list is being told. The receivers after it must still be reached, and "still here" must
    // not be noted later.
    const auto leaver = std::make_shared<Listener>(
        [] { ServiceFade::RemoveReceiver(ServiceFade::FindReceiver<Listener>()); }, Noting("still here"));
    const auto thrower = std::make_shared<Listener>([] { throw std::runtime_error("clumsy"); }, nullptr);
    const auto last = std::make_shared<Listener>(Noting("last"), nullptr);
    for (const auto& receiver : {leaver, thrower, last, last}) ServiceFade::AddReceiver(receiver);
    ServiceFade::CallEventBeganToGetDark();
    ServiceFade::CallEventBecameFullyVisible();
    EXPECT_EQ(notes, Notes{"last"});
    EXPECT_TRUE(TakeError("ServiceFade"));
}

using FadeWithoutContent = EngineTest;

TEST_F(FadeWithoutContent, ItTellsTheReceiversAndCallsBackAtOnce) {
    std::string heard;
    ServiceFade::AddReceiver(std::make_shared<Listener>([&] { heard += "dark "; }, [&] { heard += "visible "; }));
    // Without a layer the duration is ignored and the callback comes at once. 0.95 after 1 brings
    // no second "dark", and 0.05 already counts as visible here, unlike the limit of one hundredth
    // with a layer.
    for (const float target : {1.0f, 0.95f, 0.05f})
        EXPECT_FALSE(ServiceFade::FadeScreen(target, 1, [&] { heard += "back "; }));
    ServiceFade::FadeScreenFillAmount(
        1, 1, [&] { heard += "back"; }, true);
    ServiceFade::SetAlpha(1);
    ServiceFade::ShowLoadingUI();
    EXPECT_EQ(heard, "dark back back visible back dark back");
}

} // namespace
