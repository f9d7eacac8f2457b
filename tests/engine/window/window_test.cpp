/*
 * Checks the messages of a window that cannot open, the pacing of frames, and the translation of
 * SDL events into engine input and run state. The event tests push a made-up event into SDL's
 * queue, poll it and run a frame, so the checks that follow see its effect. The first two tests
 * bring about their failure through environment variables, which hold for the whole process.
 */
#include "engine/window/window.h"

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/window/event_pump.h"
#include "engine/window/pace.h"
#include "engine/window/surface.h"
#include "support/engine_test.h"

namespace {

TEST(WindowTest, WithoutADisplayItSaysSo) {
    unsetenv("DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11,offscreen", 1);
    EXPECT_THAT([] { Window::Open("Test"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

TEST(WindowTest, WithoutOpenGlEs3ItSaysSo) {
    setenv("SDL_VIDEO_EGL_DRIVER", "/nowhere/libEGL.so.1", 1);
    EXPECT_THAT([] { Window::Capture(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("needs OpenGL ES 3")));
}

TEST(PaceTest, HoldsFramesToTheDisplayAndDoesNotHurryAfterALateOne) {
    using namespace std::chrono_literals;
    constexpr int kRate = 60;
    // 1/61 s is about 16.4 ms against the 16.7 ms of the rate asked for, which leaves room for
    // timer inaccuracy.
    constexpr auto kFrame = std::chrono::duration<double>(1.0 / (kRate + 1));
    const auto timeOfFrames = [](Pace& pace, int count) {
        const auto start = Pace::WallClock::now();
        for (int frame = 0; frame < count; ++frame) pace.AwaitNextFrame(kRate);
        return Pace::WallClock::now() - start;
    };
    Pace pace;
    EXPECT_GE(timeOfFrames(pace, 6), 6 * kFrame);
    std::this_thread::sleep_for(200ms);
    // The first frame after the delay may come at once, but the others keep their distance: four
    // frames take at least three intervals.
    EXPECT_GE(timeOfFrames(pace, 4), 3 * kFrame);
    EXPECT_GE(pace.BeginFrame(), 0.2);
}

class EventPumpTest : public EngineTest {
protected:
    EventPumpTest() {
        SDL_SetWindowSize(_surface.Handle(), 300, 200);
        // Takes in the resize before a test runs, since pointer positions depend on the height.
        _pump.Poll();
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        _pump.Poll();
        Frames();
    }
    void SendKey(SDL_Keycode key, bool down) {
        Send({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .state = down, .keysym = {.sym = key}}});
    }
    void SendToWindow(SDL_WindowEventID what) { Send({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(what)}}); }

private:
    Surface _surface;
    // Declared after the surface, because members are built in this order and the pump needs the
    // handle.
    EventPump _pump{_surface.Handle()};
};

TEST_F(EventPumpTest, TheMouseIsAFingerCountedFromTheLowerLeft) {
    EXPECT_EQ(Screen::Size(), Vec2(300, 200));
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 30, .y = 20}});
    EXPECT_TRUE(Input::WentDown());
    // SDL counts y from the top: 200 - 20 = 180. The move to y 50 is then a delta of 20 - 50 =
    // -30.
    EXPECT_NEAR_POINT(Input::PointerPosition(), Vec2(30, 180), 0.01);
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 40, .y = 50}});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_NEAR_POINT(Input::Touches()[0].delta, Vec2(10, -30), 0.01);
    Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED}});
    EXPECT_TRUE(Input::WentUp());
}

TEST_F(EventPumpTest, ArrowKeysAndTheSensorTilt) {
    SendKey(SDLK_LEFT, true);
    EXPECT_TRUE(Input::WentDown(Key::Left));
    // Left joins the downward pull of the upright position, and the sum is brought to length 1.
    EXPECT_NEAR_POINT(Input::Tilt(), Vec2(-0.707, -0.707), 0.01);
    SendKey(SDLK_UP, true);
    EXPECT_NEAR_POINT(Input::Tilt(), Vec2(-0.707, 0.707), 0.01);
    SendKey(SDLK_LEFT, false);
    SendKey(SDLK_UP, false);
    EXPECT_EQ(Input::Tilt(), Input::kUpright);
    Send({.sensor = {.type = SDL_SENSORUPDATE, .data = {SDL_STANDARD_GRAVITY, 0, 0}}});
    EXPECT_NEAR_POINT(Input::Tilt(), Vec2(-1, 0), 0.01);
}

TEST_F(EventPumpTest, MinimisingPausesAndLetsTheDisplaySleep) {
    Screen::sleepTimeout = Screen::kNeverSleep;
    SendToWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(Runtime::IsPaused());
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    SendToWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(Runtime::IsPaused());
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());

    Screen::sleepTimeout = Screen::kSystemSleep;
    // The event also brings a frame, by the end of which the changed time-out has taken effect.
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

} // namespace
