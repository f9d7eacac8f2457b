/*
 * Carries out script lines on a Player. Execute splits off the name, Run looks it up in
 * `kCommands`, and the function found there reads the arguments and acts. Whatever is wrong is
 * thrown, mostly through Refuse, and Execute turns it into an "error" answer, so a bad line does
 * not end the caller's script.
 */
#include "playtest/commands.h"

#include "app/game.h"
#include "engine/core/screen.h"
#include "engine/scene/stage.h"

namespace playtest {

using namespace engine;

namespace {

// Seconds that `until` waits if the line sets no limit.
constexpr double kLongestUntil = 120;

// Being marked as never returning lets Run end in a call to it without giving a value.
[[noreturn]] void Refuse(const std::string& reason) { throw std::invalid_argument(reason); }

template <class Number>
Number Amount(std::string_view text) {
    const std::optional<Number> number = ParseNumber<Number>(text);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!number || !(*number >= 0 && *number <= 1e9)) Refuse(fmt::format("\"{}\" is not an amount", text));
    return *number;
}

// Gives nothing instead of refusing, because Place goes on to try the same text as an object.
std::optional<Vec2> Pair(std::string_view text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const auto x = ParseNumber<float>(text.substr(0, blank)), y = ParseNumber<float>(Trim(text.substr(blank)));
    // One check covers both numbers, since an infinity or NaN in either makes the sum not finite.
    return x && y && std::isfinite(*x + *y) ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

// Scripts count from the top left and the player from the lower left, so a written point is
// flipped. An object's place on the screen needs no flip.
Vec2 Place(std::string_view text) {
    if (const auto point = Pair(text)) return FlipY(*point);
    const Ref<SceneObject> object = FindObject(text);
    if (!object) Refuse(fmt::format("there is no active object \"{}\"", text));
    const Vec2 place = ScreenPlace(object);
    if (!Rect{Vec2(0), Screen::Size()}.Contains(place)) Refuse(fmt::format("\"{}\" is off the screen", text));
    return place;
}

// `down` is the state the command needs, not the one it brings about. Gives the player back so
// that the action can follow in the same expression.
Player& WithFinger(Player& player, bool down) {
    if (player.IsDown() != down) Refuse(down ? "the finger is not down" : "the finger is down already");
    return player;
}

void Until(Player& player, std::string_view text) {
    // The first blank ends the scene's name, and what follows is the limit.
    const std::size_t blank = text.find(' ');
    const std::string_view scene = text.substr(0, blank);
    const double limit = blank == std::string_view::npos ? kLongestUntil : Amount<double>(Trim(text.substr(blank)));
    // The name alone is not enough, as a switch may still be under way.
    const auto arrived = [&] { return EqualsIgnoreCase(Stage::Active()->Name(), scene) && !app::IsSwitchingScenes(); };
    // Time is counted in frames played, not by the clock. A scene that is there already costs no
    // frame, and a limit of 0 merely asks.
    for (double waited = 0; !arrived(); waited += Player::kFrameSeconds) {
        if (waited >= limit) Refuse(fmt::format("still in \"{}\" after {} s", Stage::Active()->Name(), limit));
        player.Frame();
    }
}

void Drag(Player& player, std::string_view text) {
    constexpr std::string_view kTo = " to ";
    const std::size_t to = text.find(kTo);
    if (to == std::string_view::npos) Refuse("usage: drag PLACE to PLACE");
    // Both places are worked out before the drag starts, so an object named as the target is aimed
    // at where it stands then.
    WithFinger(player, false).Drag(Place(Trim(text.substr(0, to))), Place(Trim(text.substr(to + kTo.size()))));
}

void Tilt(Player& player, std::string_view text) {
    const std::optional<Vec2> gravity = Pair(text);
    if (!gravity) Refuse("usage: tilt X Y");
    player.Tilt(*gravity);
}

struct Command {
    std::string_view name, arguments;
    void (*run)(Player& player, std::string_view arguments);
};

// The middle text is shown as usage, and an empty one also means that the command takes no
// arguments.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", [](Player& player, auto text) { player.Wait(Amount<double>(text)); }},
    {"until", "SCENE [SECONDS]", Until},
    {"tap", "PLACE", [](Player& player, auto text) { WithFinger(player, false).Tap(Place(text)); }},
    {"down", "PLACE", [](Player& player, auto text) { WithFinger(player, false).Down(Place(text)); }},
    {"move", "PLACE", [](Player& player, auto text) { WithFinger(player, true).Move(Place(text)); }},
    {"up", "", [](Player& player, auto) { WithFinger(player, true).Up(); }},
    {"drag", "PLACE to PLACE", Drag},
    {"back", "", [](Player& player, auto) { player.Back(); }},
    {"type", "TEXT", [](Player& player, auto text) { player.Type(std::string(text)); }},
    {"tilt", "X Y", Tilt},
    {"background", "", [](Player& player, auto) { player.SetInBackground(true); }},
    {"foreground", "", [](Player& player, auto) { player.SetInBackground(false); }},
    {"monkey", "COUNT", [](Player& player, auto text) { Monkey(player, Amount<int>(text)); }},
    {"shot", "FILE.png", [](Player& player, auto text) { player.Shot(std::string(text)); }},
};

Data Run(Player& player, std::string_view name, std::string_view arguments) {
    // Handled ahead of the check below, so the state can still be read after the game has quit.
    if (name == "dump") return Dump(player);
    if (player.HasQuit()) Refuse("the game has quit");
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        // Refuses both "tap" without a place and "up 3", which has one argument too many.
        if (command.arguments.empty() != arguments.empty())
            Refuse(fmt::format("usage: {} {}", name, command.arguments));
        command.run(player, arguments);
        return Data::Map({{"ok", true}});
    }
    Refuse(fmt::format("unknown command \"{}\"", name));
}

} // namespace

// Its own inverse: on a screen 600 high, 100 becomes 500 and 500 becomes 100.
Vec2 FlipY(Vec2 point) { return {point.x, float(Screen::Height()) - point.y}; }

Data Execute(Player& player, std::string_view line) {
    line = Trim(line);
    // A line without a blank is all name. An empty line gives an empty name, which is answered
    // with an error.
    const std::string_view name = line.substr(0, line.find(' '));
    try {
        return Run(player, name, Trim(line.substr(name.size())));
    } catch (const std::exception& problem) {
        return Data::Map({{"error", problem.what()}});
    }
}

} // namespace playtest
