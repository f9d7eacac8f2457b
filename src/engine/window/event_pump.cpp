/*
 * Empties SDL's event queue and turns the events it knows into calls on `Input`, `Screen` and
 * `Runtime`. `Poll` gives each event to `Take`, which sorts by type, and afterwards decides
 * whether the display may go to sleep. Mouse and touch both end as `FingerInput` in pixels with y
 * upward. Arrow keys and accelerometer both end as `TiltInput`, and held arrows silence the
 * sensor.
 */
#include "engine/window/event_pump.h"

#include <array>

#include "engine/core/screen.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

using Kind = FingerInput::Kind;

/// No touch screen gives a finger this number.
constexpr std::int64_t kMouseFinger = -1;

constexpr std::array<std::pair<SDL_Keycode, Key>, 10> kKeys{{{SDLK_ESCAPE, Key::Escape},
                                                             {SDLK_AC_BACK, Key::Escape},
                                                             {SDLK_BACKSPACE, Key::Backspace},
                                                             {SDLK_DELETE, Key::Delete},
                                                             {SDLK_RETURN, Key::Enter},
                                                             {SDLK_LEFT, Key::Left},
                                                             {SDLK_RIGHT, Key::Right},
                                                             {SDLK_UP, Key::Up},
                                                             {SDLK_DOWN, Key::Down},
                                                             {SDLK_F12, Key::F12}}};

/// What each arrow key adds to the pull of an upright device. Up outweighs it, and turns the device over.
constexpr std::array<std::pair<Key, Vec3>, 4> kArrowPulls{
    {{Key::Left, {-1, 0, 0}}, {Key::Right, {1, 0, 0}}, {Key::Up, {0, 2, 0}}, {Key::Down, {0, -1, 0}}}};

Vec3 TiltOf(unsigned arrows) {
    Vec3 pull = Input::kUpright;
    for (const auto& [key, added] : kArrowPulls)
        if (arrows & 1U << unsigned(key)) pull += added;
    // A sum of zero has no direction, and normalizing it would divide by zero.
    return pull == Vec3(0) ? pull : glm::normalize(pull);
}

SDL_Sensor* OpenAccelerometer() {
    // Takes the first accelerometer found. With none the result is null, and only the arrow keys
    // tilt.
    for (int index = 0; index < SDL_NumSensors(); ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(index);
    return nullptr;
}

/// From the axes of the device to those of the picture on it.
Vec3 ToScreenAxes(Vec3 v, SDL_DisplayOrientation orientation) {
    // In landscape a pull of (-1, 0, 0) along the device becomes (0, -1, 0), which is down the
    // picture.
    switch (orientation) {
    case SDL_ORIENTATION_LANDSCAPE: return {-v.y, v.x, v.z};
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {v.y, -v.x, v.z};
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return {-v.x, -v.y, v.z};
    default: return v;
    }
}

void FeedTouch(Kind kind, const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return; // a touchpad moves the mouse
    // SDL gives touches as fractions with y downward: 0.25 on a screen 800 pixels high becomes 600
    // from the bottom.
    Input::Feed(FingerInput{kind, event.fingerId, Vec2(event.x, 1 - event.y) * Screen::Size()});
}

// Relies on the order of SDL's event numbers. The range spans keys, mouse, controllers and touch
// but not sensor events, whose steady stream would otherwise keep the display awake.
bool IsInput(const SDL_Event& event) { return event.type >= SDL_KEYDOWN && event.type <= SDL_FINGERMOTION; }

} // namespace

EventPump::EventPump(SDL_Window* window) : _window(window) {
    // Otherwise SDL would also report each touch as a mouse event, and one finger would be fed
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front count as a click too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) _accelerometer = OpenAccelerometer();
    Measure();
}

EventPump::~EventPump() {
    // The sensor has to be closed while its subsystem is still running.
    if (_accelerometer) SDL_SensorClose(_accelerometer);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void EventPump::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (IsInput(event)) _lastInputMilliseconds = SDL_GetTicks64();
        Take(event);
    }
    // Asked on every poll, not only after an event, because the timeout runs out while nothing
    // happens.
    FollowSleepTimeout();
}

void EventPump::Take(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Runtime::RequestQuit();
    case SDL_WINDOWEVENT: return TakeWindowEvent(event.window);
    case SDL_MOUSEMOTION: return FeedMouse(Kind::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TakeButton(event.button);
    case SDL_FINGERDOWN: return FeedTouch(Kind::Down, event.tfinger);
    case SDL_FINGERMOTION: return FeedTouch(Kind::Move, event.tfinger);
    case SDL_FINGERUP: return FeedTouch(Kind::Up, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TakeKey(event.key);
    case SDL_TEXTINPUT: return Input::Feed(TextInput{event.text.text});
    case SDL_SENSORUPDATE: return TakeGravity(event.sensor);
    default: return;
    }
}

void EventPump::TakeWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Measure();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return Runtime::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return Runtime::SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Runtime::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return Runtime::SetFocused(false);
    default: return;
    }
}

void EventPump::TakeButton(const SDL_MouseButtonEvent& event) const {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) FeedMouse(down ? Kind::Down : Kind::Up, event.x, event.y);
    if (event.button == SDL_BUTTON_RIGHT) Input::Feed(SecondaryButtonInput{down});
}

void EventPump::TakeKey(const SDL_KeyboardEvent& event) {
    const auto known =
        std::find_if(kKeys.begin(), kKeys.end(), [&](auto& each) { return each.first == event.keysym.sym; });
    // Repeats of a held key are dropped, so listeners get one press and one release.
    if (known == kKeys.end() || event.repeat) return;
    const Key key = known->second;
    const bool down = event.state == SDL_PRESSED;
    Input::Feed(KeyInput{key, down});

    if (std::none_of(kArrowPulls.begin(), kArrowPulls.end(), [&](auto& arrow) { return arrow.first == key; })) return;
    const unsigned bit = 1U << unsigned(key);
    // Letting go of the last arrow leaves 0, which feeds the upright pull until the sensor reports
    // again.
    _arrows = down ? _arrows | bit : _arrows & ~bit;
    Input::Feed(TiltInput{TiltOf(_arrows)});
}

// The sensor feels the push that holds the device up, which is the opposite of gravity.
void EventPump::TakeGravity(const SDL_SensorEvent& event) const {
    if (_arrows != 0 || Runtime::IsPaused()) return;
    // An upright device at rest reads about 9.8 along y, which becomes a pull of -1, in units of
    // gravity.
    const Vec3 pull = Vec3(event.data[0], event.data[1], event.data[2]) / -SDL_STANDARD_GRAVITY;
    Input::Feed(TiltInput{ToScreenAxes(pull, SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(_window)))});
}

void EventPump::Measure() {
    glm::ivec2 pixels;
    // Both sizes are needed: mouse events come in window units, while the screen is measured in
    // pixels.
    SDL_GetWindowSize(_window, &_size.x, &_size.y);
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    Screen::Resize(pixels.x, pixels.y);
}

void EventPump::FeedMouse(Kind kind, int x, int y) const {
    // In a window 400 units high that has 800 pixels, a mouse y of 100 becomes (400 - 100) * 800 /
    // 400 = 600.
    Input::Feed(FingerInput{kind, kMouseFinger, Vec2(x, _size.y - y) * Screen::Size() / Vec2(_size)});
}

void EventPump::FollowSleepTimeout() const {
    // Whole seconds, rounded down: after 59,999 milliseconds 59 have passed, and a timeout of 60
    // still holds.
    const auto idleSeconds = std::int64_t((SDL_GetTicks64() - _lastInputMilliseconds) / 1000);
    const bool keepsAwake = Screen::sleepTimeout == Screen::kNeverSleep || idleSeconds < Screen::sleepTimeout;
    if (keepsAwake && !Runtime::IsPaused())
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace engine
