/*
 * Plays the game by turning gestures into input events, each of which goes through Feed and is
 * followed by one Frame of fixed length. Finger positions, unplayed time and the quit flag carry
 * over from call to call. Meanwhile Hear gathers error lines from the log, for HasFaults to judge.
 */
#include "playtest/player.h"

#include "app/game.h"
#include "engine/core/files.h"
#include "engine/input/pointer_events.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/window/window.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float kSlidePixelsPerFrame = 20;
constexpr int kFewestSlideFrames = 10;
/// Children tap twice, so the scene loader's refusal of a second switch is nobody's fault.
constexpr std::string_view kSecondSwitch = "There is still a transition to the scene";

} // namespace

Player::Player(const device::Options& options) {
    // Listens before the setup, so that errors during startup are heard too.
    Log::Written() += {this, &Player::Hear};
    app::SetUpGame(options, device::Occasion::Rehearsal);
    app::StartGame();
}

Player::Player(Running) : _borrowed(true) { Log::Written() += {this, &Player::Hear}; }

Player::~Player() {
    if (!_borrowed) Quit();
}

void Player::Frame() {
    if (_quit) return;
    // Time piles up while paused, and the first step after the return gets all of it: 120 frames
    // away make a step of 121/60 seconds.
    _unplayedSeconds += kFrameSeconds;
    if (Runtime::IsPaused()) return;
    Runtime::Step(std::exchange(_unplayedSeconds, 0));
    if (Runtime::IsQuitRequested()) Quit();
}

void Player::Wait(double seconds) {
    // Rounds to whole frames: 0.5 seconds play 30, and 0.005 seconds play none.
    for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

void Player::Feed(InputEvent event) {
    // A paused game gets no event, but the frame's time still counts.
    if (!Runtime::IsPaused()) Input::Feed(std::move(event));
    Frame();
}

void Player::Down(Vec2 point, int finger) {
    _fingers.at(std::size_t(finger)) = point;
    Feed(FingerInput{FingerInput::Kind::Down, finger, point});
}

void Player::Move(Vec2 point, int finger) {
    if (!IsDown(finger)) return;
    _fingers.at(std::size_t(finger)) = point;
    Feed(FingerInput{FingerInput::Kind::Move, finger, point});
}

void Player::Up(int finger) {
    // Clears the finger as it reads it, so a second Up sends nothing and takes no frame.
    if (const auto point = std::exchange(_fingers.at(std::size_t(finger)), std::nullopt))
        Feed(FingerInput{FingerInput::Kind::Up, finger, *point});
}

void Player::Tap(Vec2 point) {
    Down(point);
    Up();
}

void Player::Slide(Vec2 to) {
    // Kept apart because each Move overwrites the finger's position.
    const Vec2 from = _fingers[0].value_or(to);
    // 600 pixels take 30 frames; 100 would take 5 and are stretched to 10. The last step has
    // fraction 1 and so ends at the target.
    const int frames = std::max(kFewestSlideFrames, int(glm::distance(from, to) / kSlidePixelsPerFrame));
    for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, float(frame) / float(frames)));
}

void Player::Drag(Vec2 from, Vec2 to) {
    Down(from);
    Slide(to);
    Up();
}

void Player::Back() {
    Feed(KeyInput{Key::Escape, true});
    Feed(KeyInput{Key::Escape, false});
}

void Player::Type(const std::string& text) { Feed(TextInput{text}); }

void Player::Tilt(Vec2 gravity) { Feed(TiltInput{Vec3(gravity, 0)}); }

void Player::SetInBackground(bool away) {
    if (away) {
        // Touches are dropped without an Up event; a later Move or Up of these fingers does
        // nothing until a new Down.
        _fingers = {};
        Runtime::SetFocused(false);
        Runtime::SetPaused(true);
    } else {
        Runtime::SetPaused(false);
        Runtime::SetFocused(true);
    }
}

void Player::Shot(const std::string& file) { WriteFile(file, EncodePng(Window::Capture())); }

void Player::Quit() {
    // Frame, a script and the destructor may each call this; only the first call shuts down.
    if (std::exchange(_quit, true)) return;
    Runtime::Quit();
    Window::Close();
}

bool Player::HasFaults() const {
    return std::any_of(_errors.begin(), _errors.end(),
                       [](const std::string& line) { return line.find(kSecondSwitch) == std::string::npos; });
}

void Player::Hear(LogLevel level, std::string_view line) {
    if (level >= LogLevel::Error) _errors.emplace_back(line);
}

Vec2 ScreenPlace(const Ref<SceneObject>& object) {
    if (const auto area = PointerEvents::TouchArea(object)) return area->Center();
    if (const Ref<Canvas> canvas = Canvas::Of(object)) return canvas->WorldToScreen() * Vec2(object->Position());
    if (Camera::All().empty()) return object->Position();
    // Without a main camera the last one listed serves; the check above ensures there is one.
    return (Camera::Main() ? Camera::Main() : Camera::All().back())->WorldToScreen(object->Position());
}

} // namespace playtest
