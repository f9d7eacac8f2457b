/*
 * Queues input events and turns them, at the start of each frame, into state for the game to read.
 * Feed only adds to the queue; BeginFrame drops what was true for the last frame alone and then
 * takes events in order. It stops at the first one that would hide a change before the game has
 * had a frame to see it, and that event waits with all those behind it. CancelAll goes through the
 * same queue, so its effect shows at a later BeginFrame.
 */
#include "engine/input/input.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/lasting.h"

namespace engine {
namespace {

struct Switch {
    bool held = false, changed = false;
    /// The press belongs to someone above the game until the key is let go.
    bool taken = false;

    bool Held() const { return held && !taken; }

    /// False when it has already changed in this frame.
    bool Set(bool down) {
        // A repeat of the present state is used up without effect and never holds up the queue.
        if (held == down) return true;
        if (changed) return false;
        held = down;
        changed = true;
        if (!down) taken = false;
        return true;
    }
};

/// Each `Take` answers false for an event that has to wait for the next frame.
struct State {
    bool Take(const SecondaryButtonInput& input) { return Button(PointerButton::Secondary).Set(input.down); }
    bool Take(const KeyInput& input) { return keys.at(std::size_t(input.key)).Set(input.down); }

    bool Take(const TextInput& input) {
        typed += input.text;
        return true;
    }

    bool Take(const TiltInput& input) {
        tilt = input.gravity;
        return true;
    }

    bool Take(const FingerInput& input) {
        const auto touch =
            std::find_if(touches.begin(), touches.end(), [&](auto& each) { return each.id == input.id; });
        if (touch == touches.end()) return TakeUnknown(input);
        // Where a finger landed, and that it lifted, each show for a whole frame.
        if (touch->phase == Touch::Phase::Began || touch->IsOver()) return false;

        // The phases below overwrite this one, so a finger that moves and lifts in one event
        // counts as ended, and its delta still has the movement.
        if (input.position != touch->position) touch->phase = Touch::Phase::Moved;
        if (input.kind == FingerInput::Kind::Up) touch->phase = Touch::Phase::Ended;
        if (input.kind == FingerInput::Kind::Cancel) touch->phase = Touch::Phase::Cancelled;
        // Moves within a frame add up: from x 10 to 14 and on to 20 gives a delta of 10.
        touch->delta += input.position - touch->position;
        touch->position = input.position;
        // Only the primary finger moves the pointer and lets go of the primary button.
        if (primary != input.id) return true;
        pointer = input.position;
        if (touch->IsOver()) Button(PointerButton::Primary).Set(false);
        return true;
    }

    bool TakeIgnored(const FingerInput& input) {
        if (input.kind == FingerInput::Kind::Up || input.kind == FingerInput::Kind::Cancel)
            std::erase(ignored, input.id);
        return true;
    }

    bool TakeUnknown(const FingerInput& input) {
        // A new landing counts afresh, even for an id that is still on the ignored list.
        if (input.kind == FingerInput::Kind::Down) std::erase(ignored, input.id);
        if (std::find(ignored.begin(), ignored.end(), input.id) != ignored.end()) return TakeIgnored(input);
        if (input.kind == FingerInput::Kind::Move && touches.empty()) pointer = input.position;
        if (input.kind != FingerInput::Kind::Down) return true;
        // A finger that has ended stays in `touches` for the rest of the frame. Waiting until it
        // is gone lets the next one find the list empty and become the primary.
        if (std::any_of(touches.begin(), touches.end(), std::mem_fn(&Touch::IsOver))) return false;
        if (touches.empty()) {
            primary = input.id;
            pointer = input.position;
            // This cannot be refused: had the button gone up in this same frame, the ended touch
            // would have made the event wait above.
            Button(PointerButton::Primary).Set(true);
        }
        if (touches.empty() || Input::multiTouch)
            touches.push_back({.id = input.id, .position = input.position});
        else
            ignored.push_back(input.id);
        return true;
    }

    void ForgetLastFrame() {
        std::erase_if(touches, std::mem_fn(&Touch::IsOver));
        for (Touch& touch : touches) touch = {touch.id, touch.position, Vec2(0), Touch::Phase::Stationary};
        for (Switch& button : buttons) button.changed = false;
        for (Switch& key : keys) key.changed = false;
        // Fingers that stay down after the primary has lifted do not take its place; the next
        // primary is one that lands when no other touch is left.
        if (!Button(PointerButton::Primary).held) primary.reset();
        typed.clear();
    }

    Switch& Button(PointerButton button) { return buttons.at(std::size_t(button)); }

    std::vector<InputEvent> waiting;
    std::vector<Touch> touches;
    /// Fingers that landed beside another while multi-touch was off.
    std::vector<std::int64_t> ignored;
    std::optional<std::int64_t> primary;
    Vec2 pointer{0};
    std::array<Switch, 2> buttons;
    // F12 has to remain the highest key, as `at` throws for an index beyond the array.
    std::array<Switch, std::size_t(Key::F12) + 1> keys;
    std::string typed;
    Vec3 tilt = Input::kUpright;
};

State& TheInput() { return Lasting<State>(); }

} // namespace

Vec2 Input::PointerPosition() { return TheInput().pointer; }
bool Input::IsHeld(PointerButton button) { return TheInput().Button(button).held; }
// A switch changes at most once a frame, so held and changed together mean that it went down in
// this one.
bool Input::WentDown(PointerButton button) { return IsHeld(button) && TheInput().Button(button).changed; }
bool Input::WentUp(PointerButton button) { return !IsHeld(button) && TheInput().Button(button).changed; }
std::span<const Touch> Input::Touches() { return TheInput().touches; }
bool Input::IsHeld(Key key) { return TheInput().keys.at(std::size_t(key)).Held(); }
bool Input::WentDown(Key key) { return IsHeld(key) && TheInput().keys.at(std::size_t(key)).changed; }
// Hides the key from IsHeld and WentDown until it is let go. A key that is up is left alone, or
// its next press would be lost.
void Input::Take(Key key) {
    Switch& taken = TheInput().keys.at(std::size_t(key));
    if (taken.held) taken.taken = true;
}
const std::string& Input::TypedText() { return TheInput().typed; }
Vec3 Input::Tilt() { return TheInput().tilt; }

void Input::Feed(InputEvent event) { TheInput().waiting.push_back(std::move(event)); }

void Input::CancelAll() {
    State& input = TheInput();
    // A tilt is a state, and may not be reported again.
    std::erase_if(input.waiting, [](const InputEvent& event) { return !std::holds_alternative<TiltInput>(event); });
    input.ignored.clear();
    // The waiting presses are gone by now, so none can follow these. Cancelling the primary finger
    // also lets go of the primary button.
    for (const Touch& touch : input.touches) Feed(FingerInput{FingerInput::Kind::Cancel, touch.id, touch.position});
    // Keys that are up already take this without effect.
    for (std::size_t key = 0; key < input.keys.size(); ++key) Feed(KeyInput{Key(key), false});
    Feed(SecondaryButtonInput{false});
}

void Input::BeginFrame() {
    State& input = TheInput();
    // Has to come first: it clears the marks and the ended touches that made an event wait in the
    // last frame.
    input.ForgetLastFrame();
    auto next = input.waiting.begin();
    // Later events must not overtake a refused one. A key's down, up and down that arrive together
    // are spread over three frames.
    while (next != input.waiting.end() && std::visit([&](const auto& event) { return input.Take(event); }, *next))
        ++next;
    input.waiting.erase(input.waiting.begin(), next);
}

} // namespace engine
