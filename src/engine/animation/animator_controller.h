#pragma once

#include <memory>

#include "engine/animation/keys.h"
#include "engine/assets/asset.h"

namespace engine {

/// The states of an animator, their clips and the ways between them. content/rigs/README.md describes its file.
class AnimatorController : public Asset {
public:
    enum class Kind { Trigger, Flag, Float };
    struct Parameter {
        std::string name;
        Kind kind;
    };

    struct Transition {
        enum class Test { End, Above, Below, Equal };

        Test test = Test::End;
        /// Triggers and flags are 0 or 1.
        std::size_t parameter = 0;
        float value = 0;
        std::size_t state = 0;
    };

    /// An object that some state has keys for.
    struct Target {
        std::string name;
        Source source;
    };
    /// A field of a component that some state has keys for.
    struct KeyedField {
        /// "Lamp: SpriteRenderer.color"
        std::string name;
        std::size_t target = 0;
        std::string type;
        /// Its place in the component's list.
        std::size_t index = 0;
        /// Which of its numbers glide; a width of 0 for a field that changes in steps.
        int first = 0, width = 0;
        Source source;
    };

    struct MotionKeys {
        std::size_t target;
        Motion::Channel channel;
        Curve curve;
    };
    struct ActiveKeys {
        struct Step {
            float at;
            bool active;
        };
        std::size_t target;
        std::vector<Step> steps;
    };
    struct GlideKeys {
        std::size_t field;
        Curve curve;
    };
    struct StepKeys {
        struct Step {
            float at;
            /// A component of the field's type, outside any scene, that holds the value ready to be copied.
            std::shared_ptr<Object> holder;
            const void* value;
        };
        std::size_t field;
        std::vector<Step> steps;
    };
    struct Cue {
        float at;
        Data calls;
    };

    struct State {
        std::string name;
        /// 0 stands for the length of the skeleton's clip.
        float length = 0;
        float blend = 0;
        bool loop = false;
        Data skeletonClip;
        std::vector<MotionKeys> motions;
        std::vector<ActiveKeys> actives;
        std::vector<GlideKeys> glides;
        std::vector<StepKeys> steps;
        std::vector<Cue> events;
        /// Those from any state come first.
        std::vector<Transition> transitions;
    };

    /// An animator starts in the first.
    const std::vector<State>& States() const { return _states; }
    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<Target>& Targets() const { return _targets; }
    const std::vector<KeyedField>& KeyedFields() const { return _fields; }

    void Describe(Fields& fields) override;
    void WhenLoaded() override;

private:
    /// What the file says, until it has been read.
    struct Written {
        Data triggers, flags, floats, any, states;
    };

    void Declare(const Data& names, Kind kind);
    void ReadState(State& state, const Data& data);
    void ReadKeys(State& state, std::size_t target, const Data::Entry& channel);
    void ReadFieldKeys(State& state, std::size_t target, const Data::Entry& channel);
    std::vector<Transition> ReadTransitions(const Data& data) const;
    Transition ReadCondition(const Data& condition) const;
    std::size_t ParameterIndex(std::string_view name, bool isFloat, const Data& asked) const;

    Written _written;
    std::vector<State> _states;
    std::vector<Parameter> _parameters;
    std::vector<Target> _targets;
    std::vector<KeyedField> _fields;
};

} // namespace engine
