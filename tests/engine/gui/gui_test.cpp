/*
 * Checks the GUI controls through overlays whose content is a lambda, run by ShowControls.
 * Controls return their result, which the lambdas keep in variables of the test. Touches are given
 * in GUI coordinates and turned into screen points by At, since GUI y grows downwards and screen y
 * upwards.
 */
#include "engine/gui/clipboard.h"
#include "engine/gui/gui_overlay.h"
#include "support/engine_test.h"
#include "support/shape_recorder.h"

namespace {

struct Scripted : GuiOverlay {
    void ShowControls(Gui& gui) override { script(gui); }

    std::function<void(Gui&)> script;
};

class GuiTest : public EngineTest {
protected:
    static Ref<Scripted> Show(std::function<void(Gui&)> script) {
        const Ref<Scripted> overlay = SceneObject::Create("Overlay")->AddComponent<Scripted>();
        overlay->script = std::move(script);
        Frames();
        return overlay;
    }

    /// The screen point of a point of the GUI.
    static Vec2 At(float x, float y) { return {x, float(Screen::Height()) - y}; }
};

TEST_F(GuiTest, ButtonsAnswerToAWholeTapOnly) {
    int presses = 0;
    bool on = true;
    Show([&](Gui& gui) { presses += gui.Button({10, 10, 100, 50}, "Same"); });
    Show([&](Gui& gui) { on = gui.Toggle({10, 100, 100, 50}, on, "Same"); });

    TapAt(At(50, 30));
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(on);
    TapAt(At(50, 120));
    EXPECT_FALSE(on);

    // A press that slides onto another control, and one that is cancelled, must count for neither
    // control.
    Press(At(50, 30));
    MoveTo(At(50, 120));
    Release();
    Press(At(50, 30));
    Input::CancelAll();
    Frames(2);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(on);
}

TEST_F(GuiTest, ASliderFollowsTheFingerAndOtherwiseKeepsItsValue) {
    float value = 8;
    Show([&](Gui& gui) { value = gui.HorizontalSlider({100, 100, 300, 50}, value, 0, 6); });
    // The slider ends at y 150, so this tap misses it, and 8 stays although it lies beyond the
    // maximum of 6.
    TapAt(At(250, 160));
    EXPECT_EQ(value, 8);
    Press(At(250, 145));
    // The finger is (250 - 100) / 300 = half of the way along, and half of 0 to 6 is 3.
    EXPECT_NEAR(value, 3, 0.01f);
    MoveTo(At(0, 400));
    EXPECT_EQ(value, 0);
}

TEST_F(GuiTest, AScrollViewMovesAndCutsItsContent) {
    float scroll = 1e6f;
    int presses = 0;
    const auto overlay = Show([&](Gui& gui) {
        scroll = gui.ScrollView({100, 100, 300, 200}, scroll, 1000, [&] {
            presses += gui.InvisibleButton({0, 0, 300, 1000});
            gui.Label({0, 950, 200, 50}, "End");
        });
    });
    // Content of 1000 in a view of 200 can scroll by 800 at most, which puts the label at 100 +
    // 950 - 800 = 250.
    EXPECT_EQ(scroll, 800);
    ShapeRecorder painter;
    overlay->Draw(painter);
    EXPECT_EQ(painter.shapes.back().clip, (Rect{At(100, 300), At(380, 100)}));
    EXPECT_NEAR_POINT(painter.shapes.back().bounds.At({0, 1}), At(100, 250), 5);

    // The scrolled button would reach up to here, but what lies outside the view is cut off for
    // touches too.
    TapAt(At(200, 50));
    TapAt(At(390, 101));
    EXPECT_EQ(scroll, 0);
    EXPECT_EQ(presses, 0);
    TapAt(At(200, 200));
    EXPECT_EQ(presses, 1);
}

TEST_F(GuiTest, AnOverlayThatThrowsOrDestroysItselfLeavesTheOthersWorking) {
    int presses = 0;
    const auto failing = Show([](Gui& gui) {
        gui.ScrollView({0, 0, 10, 10}, 0, 100, [] { throw std::runtime_error("inner"); });
        throw std::runtime_error("outer");
    });
    // Starts empty, because the real script needs the handle that Show returns.
    Ref<Scripted> leaving = Show([](Gui&) {});
    leaving->script = [&](Gui& gui) {
        DestroyImmediate(leaving->Self());
        gui.Button({0, 0, 0, 0}, "");
    };
    Show([&](Gui& gui) { presses += gui.Button({100, 100, 100, 50}, "Go"); });
    TapAt(At(150, 120));
    EXPECT_EQ(presses, 1);
    // Both errors turn up, so the inner one did not leave ScrollView; otherwise the outer throw
    // would not have been reached.
    EXPECT_TRUE(TakeError("inner") && TakeError("outer"));

    ShapeRecorder painter;
    failing->Draw(painter);
    EXPECT_EQ(painter.clips.size(), 1u);
}

TEST_F(GuiTest, TheClipboardWorksWithoutAWindow) {
    Clipboard::SetText("-- ошибка\n");
    EXPECT_EQ(Clipboard::Text(), "-- ошибка\n");
}

} // namespace
