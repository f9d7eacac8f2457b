/*
 * Runs state machines that key motions, component fields, events and active switches. WhenLoaded
 * binds a controller's names to this animator's own objects, fields and calls; after that
 * AdvanceAll steps the enabled animators. A step enters the first state if none has been entered,
 * follows at most one transition, moves the playhead on, and then applies motions, fields, events
 * and switches in that order. Event callbacks may play another state or disable the animator, so
 * `_entries` and IsLive are checked before more of the old state is applied.
 */
#include "engine/animation/animator.h"

#include <cstring>

#include <fmt/core.h>

#include "engine/animation/skeleton.h"
#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"

namespace engine {
namespace {

LiveList<Animator>& LiveAnimators() { return Lasting<LiveList<Animator>>(); }

// Takes the first component whose type has exactly that name; a target without one fails the load.
Ref<Component> ComponentOn(const SceneObject& object, const AnimatorController::KeyedField& keyed) {
    for (const Ref<Component>& component : object.Components())
        if (component->Type().name == keyed.type) return component;
    keyed.source.Fail(fmt::format("{} has no {}", object.Path(), keyed.type));
}

} // namespace

void Animator::Set(const std::string& name, Kind kind, float value) {
    // Values have changed, so FollowTransition must look at the ways out again.
    _waits = false;
    const auto index = IndexOf(_controller->Parameters(), name);
    // A name of another kind counts as missing: the stored value stays as it was.
    if (index && _controller->Parameters()[*index].kind == kind)
        _values.at(*index) = value;
    else
        Log::Warning(fmt::format("The animator of {} has no {} \"{}\"", Name(), ToLower(EnumName(kind)), name));
}

void Animator::Play(const std::string& state) {
    const auto index = IndexOf(_controller->States(), state);
    if (!index) throw std::invalid_argument(fmt::format("the animator of {} has no state \"{}\"", Name(), state));
    Enter(*index);
}

std::optional<float> Animator::ClipLength(std::string_view state) const {
    const auto index = IndexOf(_controller->States(), state);
    return index ? std::optional(LengthOf(_controller->States()[*index])) : std::nullopt;
}

// A length of 0 belongs to a state with a skeleton clip and no length of its own. The clip's
// duration then counts, and `_skeleton` must be bound.
float Animator::LengthOf(const State& state) const {
    return state.length > 0 ? state.length : _skeleton->Duration(state.skeletonClip.AsText());
}

void Animator::AdvanceAll() {
    LiveAnimators().ForEach([](Animator& animator) {
        // Real time is capped, so that a long stall does not rush through a state in one step. A
        // negative speed counts as 0.
        const float seconds = animator.realTime ? std::min(Clock::RealDelta(), Clock::kLongestFrame) : Clock::Delta();
        Guard("Animator", [&] { animator.Advance(seconds * std::max(animator.speed, 0.0f)); });
    });
}

void Animator::Advance(float seconds) {
    if (_calls.empty()) return; // it has no controller, or one that did not fit
    if (_entries == 0) Enter(0);
    if (!_waits) FollowTransition();
    const double before = _playhead.time;
    _playhead.time += seconds;
    const float progress = _playhead.Progress();
    // A callback may enter the same state again, which only this count shows.
    const unsigned entry = _entries;
    if (_skeleton) {
        _skeleton->timeScale = speed;
        _skeleton->realTime = realTime;
    }
    MoveTargets(progress);
    // Once held, a state without fields, switches or events has nothing more to apply.
    if (_held && _onlyMoves) return;
    WriteFields(progress);
    RaiseEvents(before);
    if (_entries == entry && IsLive()) SwitchTargets(progress);
}

bool Animator::Holds(const AnimatorController::Transition& way) const {
    using enum AnimatorController::Transition::Test;
    // Tested first, as this test has no parameter to read.
    if (way.test == End) return _playhead.HasEnded();
    const float value = _values[way.parameter];
    return way.test == Above ? value > way.value : way.test == Below ? value < way.value : value == way.value;
}

// The first way that holds wins. If none does and none waits for the end, the result cannot change
// until Set is called, and `_waits` spares the search.
void Animator::FollowTransition() {
    bool timed = false;
    for (const AnimatorController::Transition& way : CurrentState().transitions) {
        const bool hasParameter = way.test != AnimatorController::Transition::Test::End;
        timed = timed || !hasParameter;
        if (!Holds(way)) continue;
        // Using a trigger spends it. A flag stays set and may lead on from the next state one
        // frame later.
        if (hasParameter && _controller->Parameters()[way.parameter].kind == Kind::Trigger) _values[way.parameter] = 0;
        return Enter(way.state);
    }
    _waits = !timed;
}

void Animator::Enter(std::size_t state) {
    _state = state;
    ++_entries;
    _held = _waits = false;
    const State& entered = CurrentState();
    _onlyMoves = entered.glides.empty() && entered.steps.empty() && entered.actives.empty() && entered.events.empty();
    _playhead = {0, LengthOf(entered), entered.loop};
    // The blend starts from the motion the targets have now, even in the middle of an earlier
    // blend, so that they do not jump.
    for (Target& target : _targets) target.blendsFrom = target.motion;
    if (_skeleton && !entered.skeletonClip.IsNull()) _skeleton->Play(entered.skeletonClip.AsText(), entered.loop);
}

void Animator::MoveTargets(float progress) {
    // A state that has played to its end holds its keys: they would move a target again only where something else
    // has moved it since.
    if (_held) {
        for (Target& target : _targets)
            if (target.object && !target.Holds()) target.Move();
        return;
    }
    const State& state = CurrentState();
    // The blend must be over too: a state of length 0.2 with a blend of 0.5 is held only from 0.5
    // on, since its targets still move until then.
    _held = !_playhead.loop && _playhead.HasEnded() && _playhead.time >= state.blend;
    // Channels that this state does not key return to their defaults instead of keeping the last
    // state's values.
    for (Target& target : _targets) target.motion = {};
    for (const auto& [target, channel, curve] : state.motions) _targets[target].motion.*channel = curve.At(progress).x;
    const float weight = BlendWeight(_playhead.time, state.blend);
    for (Target& target : _targets) {
        if (weight < 1) target.motion = Motion::Blend(target.blendsFrom, target.motion, weight);
        if (target.object) target.Move();
    }
}

// The motion is laid over the rest, not over the last result. With a rest of x = 5, a motion of 2
// writes 7 and a following motion of 3 writes 8. If something has put the object at 10 in between,
// 10 becomes the rest and 13 is written.
void Animator::Target::Move() {
    position.written = position.Given(object->LocalPosition()) + Vec3(motion.x, motion.y, 0);
    rotation.written = rotation.Given(object->LocalRotation()) * RotationZ(motion.turn);
    scale.written = scale.Given(object->LocalScale()) * Vec3(motion.Scale(), 1);
    if (position.written != object->LocalPosition()) object->SetLocalPosition(*position.written);
    if (scale.written != object->LocalScale()) object->SetLocalScale(*scale.written);
    if (rotation.written != object->LocalRotation()) object->SetLocalRotation(*rotation.written);
    rotation.written = object->LocalRotation(); // as the object has rounded it
}

void Animator::WriteFields(float progress) const {
    for (const auto& [index, curve] : CurrentState().glides) {
        const AnimatorController::KeyedField& keyed = _controller->KeyedFields()[index];
        const glm::vec4 numbers = curve.At(progress);
        // The field's pointer leads into the component, so it may be used only while that exists.
        if (!_fields[index].component) continue;
        // `first` counts floats: for a colour's alpha it is 3, so 4 bytes are written at byte 12
        // and red, green and blue stay untouched.
        std::byte* first =
            static_cast<std::byte*>(_fields[index].field.value) + std::size_t(keyed.first) * sizeof(float);
        std::memcpy(first, &numbers.x, std::size_t(keyed.width) * sizeof(float));
    }
    for (const auto& [index, steps] : CurrentState().steps) {
        const auto& [component, field] = _fields[index];
        if (const auto* step = StepAt(steps, progress); step && component) field.copy(field.value, step->value, {});
    }
}

void Animator::SwitchTargets(float progress) const {
    for (const auto& [target, steps] : CurrentState().actives) {
        const Ref<SceneObject>& object = _targets[target].object;
        const auto* step = StepAt(steps, progress);
        if (step && object && object->IsActiveSelf() != step->active) object->SetActive(step->active);
    }
}

void Animator::RaiseEvents(double before) const {
    const unsigned entry = _entries;
    const std::vector<AnimatorController::Cue>& events = CurrentState().events;
    for (std::size_t i = 0; i < events.size() && IsLive() && _entries == entry; ++i)
        if (_playhead.Crossed(events[i].at, before)) _calls[_state][i]();
}

void Animator::Describe(Fields& fields) {
    fields("controller", _controller)("speed", speed)("realTime", realTime);
    fields.Method("SetTrigger", &Animator::SetTrigger).Method("Play", &Animator::Play);
}

void Animator::WhenLoaded() {
    if (!_controller) throw std::invalid_argument("it needs a controller");
    _values.resize(_controller->Parameters().size());
    BindTargets();
    std::vector<std::vector<BoundCalls>> calls;
    for (const State& state : _controller->States()) {
        if (!state.skeletonClip.IsNull()) BindSkeleton(state.skeletonClip);
        calls.emplace_back();
        for (const AnimatorController::Cue& cue : state.events)
            calls.back().push_back(ReadValue<BoundCalls>(cue.calls, {Self()}));
    }
    // Stored last: Advance takes an empty list to mean that loading did not succeed, and a loaded
    // controller has at least one state.
    _calls = std::move(calls);
}

void Animator::BindTargets() {
    // Both lists keep the controller's order, since its keys refer to targets and fields by index.
    for (const AnimatorController::Target& target : _controller->Targets()) {
        Data name(target.name);
        name.source = target.source;
        _targets.emplace_back().object = ReadValue<Ref<SceneObject>>(name, {Self()});
    }
    for (const AnimatorController::KeyedField& keyed : _controller->KeyedFields()) {
        const Ref<Component> component = ComponentOn(*_targets[keyed.target].object, keyed);
        // The index was found on another instance of this type, so a type's Describe must list its
        // fields in the same order for every instance.
        _fields.push_back({component, Fields::Of(*component).List()[keyed.index]});
    }
}

// Runs for each state with a clip, so that a missing clip is reported at load and not when the
// state is entered.
void Animator::BindSkeleton(const Data& clip) {
    _skeleton = Self()->GetComponentInChildren<Skeleton>(Inactive::Include);
    if (!_skeleton || !_skeleton->GetRig() || !_skeleton->GetRig()->HasClip(clip.AsText()))
        clip.Fail(fmt::format("{} has no skeleton with a clip \"{}\"", Self()->Path(), clip.AsText()));
}

void Animator::WhenEnabled() { LiveAnimators().Add(this); }

void Animator::WhenDisabled() {
    LiveAnimators().Remove(this);
    // While the object is active, only the component was disabled, and it later goes on from where
    // it was. Otherwise all parameters are cleared, and an `_entries` of 0 makes the next Advance
    // enter state 0.
    if (Self()->IsActive()) return;
    std::fill(_values.begin(), _values.end(), 0.0f);
    _state = 0;
    _entries = 0;
    _held = _waits = false;
}

} // namespace engine
