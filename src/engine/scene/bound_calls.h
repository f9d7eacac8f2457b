#pragma once

#include "engine/scene/fields.h"

namespace engine {

/// Calls a method that `target` lists in its `Describe`. False when it lists none of that name.
bool CallMethod(Object& target, std::string_view method, const Data& argument = {});

/// A field that holds calls bound in data, such as a button's. It is one call or a list of them:
///
///     calls: InSalonSceneController.FinishLevel                      # on the nearest component of that type
///     calls: [{call: SceneObject.SetActive, on: Panel, with: true}]
///
/// Every component also offers `SetEnabled`.
class BoundCalls {
public:
    BoundCalls() = default;
    /// For an owner that passes a value: the methods are checked against this example of it.
    explicit BoundCalls(Data example) : _example(std::move(example)) {}

    /// Makes the calls whose targets still exist, logging what they throw. `value` goes to those without a `with`.
    void operator()(const Data& value = {}) const;
    bool IsEmpty() const { return _calls.empty(); }

private:
    friend struct Codec<BoundCalls>;
    struct Call {
        Ref<Object> target;
        /// "Type.Method".
        std::string name;
        Data argument;
    };

    Call Bind(const Data& data, const Scope& scope) const;

    Data _example;
    std::vector<Call> _calls;
};

template <>
struct Codec<BoundCalls> {
    static void Read(BoundCalls& calls, const Data& data, const Scope& scope);
    static Data Write(const BoundCalls& calls);
    static void Copy(BoundCalls& to, const BoundCalls& from, const Counterparts& copies);
};

} // namespace engine
