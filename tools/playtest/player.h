#pragma once

#include <array>

#include "device/options.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine {
class SceneObject;
} // namespace engine

namespace playtest {

using engine::Vec2;

/// Holds the game as a child holds a tablet: it can only wait, touch, tilt and look.
/// Points are pixels from the lower left, as in the engine.
class Player : public engine::Tracked {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Starts the game.
    explicit Player(const device::Options& options);
    /// Takes the game that is running as it stands, and leaves it running.
    struct Running {};
    explicit Player(Running);
    ~Player() override;

    /// In the background, time passes without frames.
    void Frame();
    void Wait(double seconds);

    /// Each takes one frame. A finger that is not down neither moves nor lifts.
    void Down(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Up(int finger = 0);
    bool IsDown(int finger = 0) const { return _fingers.at(std::size_t(finger)).has_value(); }

    void Tap(Vec2 point);
    /// Moves the finger that is down at a child's pace.
    void Slide(Vec2 to);
    void Drag(Vec2 from, Vec2 to);
    void Back();
    /// As on the system's keyboard, into the field being typed in.
    void Type(const std::string& text);
    void Tilt(Vec2 gravity);
    void SetInBackground(bool away);
    void Shot(const std::string& file);

    /// Ends the game in the usual way; harmless when it has ended.
    void Quit();
    bool HasQuit() const { return _quit; }

    /// The error and exception lines so far.
    const std::vector<std::string>& Errors() const { return _errors; }
    /// Whether any of them is a fault of the game.
    bool HasFaults() const;

private:
    void Hear(engine::LogLevel level, std::string_view line);
    void Feed(engine::InputEvent event);

    std::array<std::optional<Vec2>, 2> _fingers;
    std::vector<std::string> _errors;
    double _unplayedSeconds = 0;
    bool _quit = false, _borrowed = false;
};

/// The middle of the object's touch area, or its position where it has none.
Vec2 ScreenPlace(const engine::Ref<engine::SceneObject>& object);

} // namespace playtest
