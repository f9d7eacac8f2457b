/*
 * Turns the written description of an animation into tables that animators read: parameters,
 * targets, keyed fields, and states with their curves, steps, events and transitions. Describe
 * ties the written data to `_written`, which WhenLoaded parses and then empties. The tables refer
 * to each other by index, so names are declared before anything that mentions them is read. No
 * scene object is needed here: fields are found on components made for the purpose, and each
 * animator binds the tables to its own objects.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/scene/types.h"

namespace engine {
namespace {

using Test = AnimatorController::Transition::Test;

constexpr float kUsualLength = 1;
constexpr int kAlphaIndex = 3;

/// How many numbers of the field can glide.
int WidthOf(const Field& field) {
    // The place in this list plus one is the number of floats: 1 for float, 2 for Vec2, 3 for
    // Vec3, 4 for Color. Any other type gives 0, which makes its keys steps.
    const std::type_info* widths[] = {&typeid(float), &typeid(Vec2), &typeid(Vec3), &typeid(Color)};
    for (int width = 1; width <= Curve::kColorWidth; ++width)
        if (*widths[width - 1] == *field.type) return width;
    return 0;
}

// Makes a component that is attached to no object, only to look at its fields or to hold a value.
std::shared_ptr<Object> MakeHolder(std::string_view typeName, const Data& asked) {
    const TypeInfo* type = Types::Find(typeName);
    if (!type || !type->isComponent) asked.Fail(fmt::format("there is no channel or component \"{}\"", typeName));
    return std::shared_ptr<Object>(type->create());
}

/// Fills in what a channel such as "SpriteRenderer.color" or "Image.color.a" means.
void Locate(AnimatorController::KeyedField& keyed, const Data::Entry& channel) {
    // "Image.color.a" splits into type, field and "a", a third part that only a Color may have. A
    // type alone, such as "Image", is refused because it names no field.
    const std::vector<std::string_view> names = Split(channel.key, '.');
    const std::shared_ptr<Object> holder = MakeHolder(names.front(), channel.value);
    const Fields fields = Fields::Of(*holder);
    const auto isNamed = [&](const Field& field) { return names.size() > 1 && field.name == names[1]; };
    const auto field = std::find_if(fields.List().begin(), fields.List().end(), isNamed);
    const bool found = field != fields.List().end();
    const bool isAlpha = found && *field->type == typeid(Color) && names.size() == 3 && names[2] == "a";
    if (!found || (names.size() > 2 && !isAlpha)) channel.value.Fail(fmt::format("there is no field {}", channel.key));
    keyed.type = names.front();
    keyed.index = std::size_t(field - fields.List().begin());
    keyed.first = isAlpha ? kAlphaIndex : 0;
    keyed.width = isAlpha ? 1 : WidthOf(*field);
}

// Reads the value into a field of a fresh component. The step must keep that component alive,
// since `field.value` points into it.
AnimatorController::StepKeys::Step ReadStep(const AnimatorController::KeyedField& keyed, const Moment& moment) {
    std::shared_ptr<Object> holder = MakeHolder(keyed.type, *moment.value);
    const Field field = Fields::Of(*holder).List()[keyed.index];
    field.read(field.value, *moment.value, {});
    return {moment.at, std::move(holder), field.value};
}

/// The place of the item of that name, which is added if it is new.
template <class Item>
std::size_t FindOrAdd(std::vector<Item>& items, Item item) {
    // The name alone decides: a later item of the same name is dropped and the first one's index
    // is used.
    if (const auto index = IndexOf(items, item.name)) return *index;
    items.push_back(std::move(item));
    return items.size() - 1;
}

} // namespace

void AnimatorController::Describe(Fields& fields) {
    fields("triggers", _written.triggers)("flags", _written.flags)("floats", _written.floats);
    fields("any", _written.any)("states", _written.states);
}

void AnimatorController::WhenLoaded() {
    // Parameters and then all state names come first, since a transition may name any of them,
    // even a state written further down. The first entry becomes the state in which an animator
    // starts.
    Declare(_written.triggers, Kind::Trigger);
    Declare(_written.flags, Kind::Flag);
    Declare(_written.floats, Kind::Float);
    // In a list, each name is both a trigger and the state it starts, so the triggers are declared
    // here.
    if (_written.any.IsList()) Declare(_written.any, Kind::Trigger);
    for (const auto& [name, state] : _written.states.Entries()) _states.emplace_back().name = name;
    if (_states.empty()) throw std::invalid_argument("it needs a state");

    // These ways are put before a state's own, so they win when both hold.
    const std::vector<Transition> fromAny = ReadTransitions(_written.any);
    for (std::size_t index = 0; index < _states.size(); ++index) {
        State& state = _states[index];
        // Only a trigger starts a state anew: any other condition would do so every frame.
        std::copy_if(fromAny.begin(), fromAny.end(), std::back_inserter(state.transitions), [&](const Transition& way) {
            return way.state != index || (way.test != Test::End && _parameters[way.parameter].kind == Kind::Trigger);
        });
        ReadState(state, _written.states[state.name]);
    }
    _written = {};
}

void AnimatorController::Declare(const Data& names, Kind kind) {
    for (const Data& name : OneOrMany(names)) {
        // The three kinds share one set of names, so a flag cannot be named like a trigger.
        if (IndexOf(_parameters, name.AsText())) name.Fail(fmt::format("\"{}\" is declared twice", name.AsText()));
        _parameters.push_back({name.AsText(), kind});
    }
}

void AnimatorController::ReadState(State& state, const Data& data) {
    data.ExpectKeys({"length", "blend", "loop", "skeleton", "keys", "events", "go"});
    state.skeletonClip = Optional(data, "skeleton");
    // Without a written length the clip's duration counts, which is known only once an animator
    // has found its skeleton. Keys and events could not be placed in time here.
    const bool isTimed = data.Find("keys") || data.Find("events");
    if (isTimed && !state.skeletonClip.IsNull() && !data.Find("length"))
        data.Fail("keys and events need a length here");
    // Must come before the keys and events, which are placed by it. A default of 0 tells the
    // animator to ask its skeleton for the clip's duration.
    state.length = ReadLength(data, state.skeletonClip.IsNull() ? kUsualLength : 0);
    state.blend = ReadBlend(data, 0);
    state.loop = data.Find("loop") && data["loop"].AsBool();
    for (const auto& [name, channels] : Optional(data, "keys").Entries()) {
        const std::size_t target = FindOrAdd(_targets, {name, channels.source});
        for (const Data::Entry& channel : channels.Entries()) ReadKeys(state, target, channel);
    }
    if (const Data* events = data.Find("events"))
        for (const Moment& moment : ReadMoments(*events, state.length))
            state.events.push_back({moment.at, *moment.value});
    for (const Transition& way : ReadTransitions(Optional(data, "go"))) state.transitions.push_back(way);
}

void AnimatorController::ReadKeys(State& state, std::size_t target, const Data::Entry& channel) {
    // Tried in turn: a motion channel of the target, its active switch, and otherwise a field of
    // one of its components.
    if (const Motion::Channel moved = Motion::ChannelNamed(channel.key)) {
        state.motions.push_back({target, moved, Curve(channel.value, state.length, 1, Motion().*moved)});
    } else if (channel.key == "active") {
        ActiveKeys keys{target, {}};
        for (const Moment& moment : ReadMoments(channel.value, state.length))
            keys.steps.push_back({moment.at, moment.value->AsBool()});
        state.actives.push_back(std::move(keys));
    } else {
        ReadFieldKeys(state, target, channel);
    }
}

void AnimatorController::ReadFieldKeys(State& state, std::size_t target, const Data::Entry& channel) {
    KeyedField keyed;
    // Target "Head" and channel "Image.color.a" make "Head: Image.color.a". States that key the
    // same channel of one target thus share an entry, and an animator binds it once.
    keyed.name = _targets[target].name + ": " + channel.key;
    keyed.target = target;
    keyed.source = channel.value.source;
    Locate(keyed, channel);
    const std::size_t field = FindOrAdd(_fields, keyed);
    // Only fields made of floats have a width and follow a curve; the others change in steps.
    if (keyed.width > 0) return state.glides.push_back({field, Curve(channel.value, state.length, keyed.width)});

    StepKeys keys{field, {}};
    for (const Moment& moment : ReadMoments(channel.value, state.length)) keys.steps.push_back(ReadStep(keyed, moment));
    state.steps.push_back(std::move(keys));
}

std::vector<AnimatorController::Transition> AnimatorController::ReadTransitions(const Data& data) const {
    std::vector<Transition> ways;
    const auto add = [&](const Data& condition, const Data& state) {
        const auto index = IndexOf(_states, state.AsText());
        if (!index) state.Fail(fmt::format("there is no state \"{}\"", state.AsText()));
        ways.emplace_back(ReadCondition(condition)).state = *index;
    };
    // A list item "jump" means that trigger "jump" leads to state "jump". Otherwise each key is a
    // condition and its value the state it leads to.
    if (data.IsList())
        for (const Data& name : data.Items()) add(name, name);
    else
        for (const Data::Entry& entry : data.Entries()) add(KeyOf(entry), entry.value);
    return ways;
}

// "jump" becomes Equal with 1, "not grounded" Equal with 0, and "speed > 0.5" Above with 0.5.
AnimatorController::Transition AnimatorController::ReadCondition(const Data& condition) const {
    const std::vector<std::string_view> words = Words(condition.AsText());
    // Taken before any parameter is looked up, so one named "end" cannot be tested by its name
    // alone.
    if (words.size() == 1 && words[0] == "end") return {};
    if (words.size() == 1) return {Test::Equal, ParameterIndex(words[0], /*isFloat=*/false, condition), 1};
    if (words.size() == 2 && words[0] == "not")
        return {Test::Equal, ParameterIndex(words[1], /*isFloat=*/false, condition), 0};
    // A third word that is no number leaves `value` empty, and an unknown sign matches no pair;
    // both fall through to the failure below.
    if (const auto value = words.size() == 3 ? ParseNumber<float>(words[2]) : std::nullopt)
        for (const auto& [sign, test] : {std::pair{">", Test::Above}, {"<", Test::Below}, {"=", Test::Equal}})
            if (words[1] == sign) return {test, ParameterIndex(words[0], /*isFloat=*/true, condition), *value};
    condition.FailExpecting("end, TRIGGER, FLAG, not FLAG, or FLOAT with >, < or = and a number");
}

// Keeps the kinds apart: a float cannot be tested like a flag, nor a trigger or flag compared with
// a number.
std::size_t AnimatorController::ParameterIndex(std::string_view name, bool isFloat, const Data& asked) const {
    const auto index = IndexOf(_parameters, name);
    if (!index || (_parameters[*index].kind == Kind::Float) != isFloat)
        asked.Fail(fmt::format("there is no {} \"{}\"", isFloat ? "float" : "trigger or flag", name));
    return *index;
}

} // namespace engine
