#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/scene/bound_calls.h"
#include "engine/scene/component.h"

namespace engine {

class Skeleton;

/// Moves its object and those below it through the states of a controller. It holds still while it is disabled,
/// and starts anew when its object has been inactive. Setting a parameter that it lacks only warns.
class Animator : public Component {
public:
    float speed = 1;
    /// Whether it runs on while the game's time stands still.
    bool realTime = false;

    /// A trigger stays set until a transition uses it.
    void SetTrigger(const std::string& name) { Set(name, Kind::Trigger, 1); }
    void ResetTrigger(const std::string& name) { Set(name, Kind::Trigger, 0); }
    void SetFlag(const std::string& name, bool value) { Set(name, Kind::Flag, value ? 1 : 0); }
    void SetFloat(const std::string& name, float value) { Set(name, Kind::Float, value); }

    /// Starts that state from its beginning. Throws when there is none of that name.
    void Play(const std::string& state);
    const std::string& StateName() const { return CurrentState().name; }
    /// The length of the state of that name, if there is one.
    std::optional<float> ClipLength(std::string_view state) const;

    /// For the frame loop.
    static void AdvanceAll();

    void Describe(Fields& fields) override;
    void WhenLoaded() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    using Kind = AnimatorController::Kind;
    using State = AnimatorController::State;

    /// Keys move an object from where others have put it: a value that is not the one last written is a new rest.
    template <class T>
    struct Rest {
        T rest{};
        std::optional<T> written;

        const T& Given(const T& now) { return written == now ? rest : rest = now; }
    };
    struct Target {
        Ref<SceneObject> object;
        Motion motion, blendsFrom;
        Rest<Vec3> position, scale;
        Rest<Quat> rotation;

        void Move();
        /// Whether its object still stands as it was last moved.
        bool Holds() const {
            return position.written == object->LocalPosition() && scale.written == object->LocalScale() &&
                   rotation.written == object->LocalRotation();
        }
    };
    struct BoundField {
        Ref<Component> component;
        Field field;
    };

    const State& CurrentState() const { return _controller->States()[_state]; }
    float LengthOf(const State& state) const;
    void Set(const std::string& name, Kind kind, float value);
    void BindTargets();
    void BindSkeleton(const Data& clip);

    void Advance(float seconds);
    bool Holds(const AnimatorController::Transition& way) const;
    void FollowTransition();
    void Enter(std::size_t state);
    void MoveTargets(float progress);
    void WriteFields(float progress) const;
    void SwitchTargets(float progress) const;
    void RaiseEvents(double before) const;

    Ref<AnimatorController> _controller;
    std::vector<float> _values;
    std::vector<Target> _targets;
    std::vector<BoundField> _fields;
    /// By state and event.
    std::vector<std::vector<BoundCalls>> _calls;
    Ref<Skeleton> _skeleton;

    std::size_t _state = 0;
    Playhead _playhead;
    /// Counts the entries into states, to tell when a callback has made one; 0 until the first.
    unsigned _entries = 0;
    /// Whether the targets have been moved by the end of the state, blended in whole, since it was entered.
    bool _held = false;
    /// Whether the state keys nothing but the targets' motions.
    bool _onlyMoves = false;
    /// Whether none of the state's ways out can hold until a parameter is set.
    bool _waits = false;
};

} // namespace engine
