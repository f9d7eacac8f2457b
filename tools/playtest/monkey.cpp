#include "device/device.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/pointer_events.h"
#include "playtest/commands.h"

namespace playtest {

using namespace engine;

namespace {

/// The tag of a control that ends the game.
constexpr std::string_view kConfirmQuit = "ConfirmQuit";
/// The tag of what is there for testers only; no child is shown it.
constexpr std::string_view kTestersOnly = "TestersOnly";

class Toddler {
public:
    // Dice of its own, so that what it does and what the game draws do not depend on each other.
    explicit Toddler(Player& player)
        : _player(player), _dice(Dice(device::Device::Described().seed.value_or(0)).Bits() + Clock::Frame()) {}

    void DoSomething() {
        constexpr std::pair<int, void (Toddler::*)()> kPercentages[] = {
            {45, &Toddler::Tap}, {24, &Toddler::Drag}, {8, &Toddler::UseTwoFingers},  {4, &Toddler::Back},
            {4, &Toddler::Tilt}, {13, &Toddler::Wait}, {2, &Toddler::LeaveAndReturn},
        };
        int draw = _dice.Range(0, 100);
        for (const auto& [share, deed] : kPercentages)
            if ((draw -= share) < 0) return (this->*deed)();
    }

private:
    void Tap() {
        Press(0);
        _player.Up();
    }

    void Drag() {
        Press(0);
        for (int strokes = _dice.Range(1, 3); strokes > 0; --strokes) _player.Slide(Aim());
        _player.Up();
    }

    void UseTwoFingers() {
        Press(0);
        _player.Move(Aim());
        Press(1);
        _player.Move(Aim(), _dice.Range(0, 2));
        const int first = _dice.Range(0, 2);
        _player.Up(first);
        _player.Up(1 - first);
    }

    void Back() { _player.Back(); }
    void Tilt() { _player.Tilt(Affine::From(Vec2(0), _dice.Range(0.0f, 360.0f)).x); }
    void Wait() { _player.Wait(2 * _dice.Value() * _dice.Value()); }

    // Sometimes in the middle of a touch.
    void LeaveAndReturn() {
        if (_dice.Range(0, 2)) Press(0);
        _player.SetInBackground(true);
        Wait();
        _player.SetInBackground(false);
    }

    void Press(int finger) {
        const Vec2 point = Aim();
        for (Ref<SceneObject> hit = PointerEvents::HitAt(point); hit; hit = hit->Parent())
            if (hit->tag == kConfirmQuit) return;
        _player.Down(point, finger);
    }

    /// Half of the time at a control.
    Vec2 Aim() {
        auto controls = _dice.Range(0, 2) ? PointerEvents::ReactingObjects() : std::vector<Ref<SceneObject>>();
        std::erase_if(controls, [](const Ref<SceneObject>& control) { return control->tag == kTestersOnly; });
        if (!controls.empty()) return ScreenPlace(controls[std::size_t(_dice.Range(0, int(controls.size())))]);
        return Screen::Size() * Vec2{_dice.Value(), _dice.Value()};
    }

    Player& _player;
    Dice _dice;
};

} // namespace

void Monkey(Player& player, int count) {
    player.SetInBackground(false);
    player.Up();
    Toddler toddler(player);
    for (int done = 0; done < count && !player.HasQuit(); ++done) toddler.DoSomething();
}

} // namespace playtest
