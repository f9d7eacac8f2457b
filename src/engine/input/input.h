#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace engine {

enum class Key { None, Escape, Backspace, Delete, Enter, Left, Right, Up, Down, F12 };
enum class PointerButton { Primary, Secondary };

/// A finger on the screen. The mouse, while its primary button is held, is one too.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    std::int64_t id = 0;
    Vec2 position{0};
    /// The way it has come since the last frame.
    Vec2 delta{0};
    Phase phase = Phase::Began;

    bool IsOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

// What a window, or a script in its place, reports. Points are pixels from the lower left.

struct FingerInput {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind;
    std::int64_t id;
    /// A move of a finger that is not down is the mouse, hovering.
    Vec2 position;
};
struct SecondaryButtonInput {
    bool down;
};
struct KeyInput {
    Key key;
    bool down;
};
struct TextInput {
    std::string text;
};
struct TiltInput {
    Vec3 gravity;
};
using InputEvent = std::variant<FingerInput, SecondaryButtonInput, KeyInput, TextInput, TiltInput>;

/// The one source of input. It holds still for the length of a frame.
class Input {
public:
    /// The tilt of a device held upright: the pull of gravity in the screen's axes, in g.
    static constexpr Vec3 kUpright{0, -1, 0};

    /// Where the first finger is or was last, or the mouse.
    static Vec2 PointerPosition();
    /// The first finger counts as the primary button.
    static bool IsHeld(PointerButton button = PointerButton::Primary);
    static bool WentDown(PointerButton button = PointerButton::Primary);
    static bool WentUp(PointerButton button = PointerButton::Primary);

    /// Oldest first. A finger that has lifted is listed for that one frame.
    static std::span<const Touch> Touches();
    static int TouchCount() { return int(Touches().size()); }
    /// While off, a finger that lands beside another is ignored for as long as it stays.
    static inline bool multiTouch = true;

    static bool IsHeld(Key key);
    static bool WentDown(Key key);
    /// For what sits above the game: the key's press is its own, and the key reads as up until it is let go.
    static void Take(Key key);
    /// What was typed since the last frame, in UTF-8.
    static const std::string& TypedText();
    static Vec3 Tilt();

    /// Takes effect with the next frame; a finger's or key's next change waits for the frame after, so none is missed.
    static void Feed(InputEvent event);
    /// Lets go of every finger and key, as when the application goes to the background.
    static void CancelAll();
    /// For the frame loop.
    static void BeginFrame();
};

} // namespace engine
