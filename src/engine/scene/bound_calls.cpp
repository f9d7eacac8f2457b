/*
 * Lets data name calls such as "Door.Open" and runs them when a control fires. `Bind` finds the
 * target and checks the method while the data is read, so that mistakes show at loading rather
 * than at the first press. Checking and calling share `Dispatch`, which lets the target describe
 * itself to a `MethodCall` looking for one name. Copying a list points its calls at the copied
 * targets.
 */
#include "engine/scene/bound_calls.h"

#include <fmt/core.h>

#include "engine/core/guard.h"
#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {
namespace {

bool Dispatch(Object& target, std::string_view method, const Data& argument, bool onlyCheck) {
    const auto* component = dynamic_cast<Component*>(&target);
    // References in the argument are resolved from the target's own object, not from the control
    // that calls.
    const Scope scope{component ? component->Self() : dynamic_cast<SceneObject*>(&target)};
    MethodCall call{target, method, argument, scope, onlyCheck};
    Fields fields(&call);
    // Describing normally walks over fields; here it serves to offer the methods, and `found`
    // tells whether one matched.
    target.Describe(fields);
    // Offered here for every component, so that no type has to describe it. A scene object does
    // not get it.
    if (component) fields.Method("SetEnabled", &Component::SetEnabled);
    return call.found;
}

Ref<Object> TargetOn(const SceneObject& object, std::string_view type) {
    // The object itself can be the target, when the call names its type.
    if (type == TypeName<SceneObject>()) return const_cast<SceneObject*>(&object);
    // The first component of exactly this type wins; the name of a base class does not match.
    for (const Ref<Component>& component : object.Components())
        if (component->Type().name == type) return component;
    return nullptr;
}

// "Door.Open" gives "Open". Without a point, `npos` plus one wraps to 0 and the whole text is the
// method.
std::string_view MethodOf(std::string_view call) { return call.substr(call.find('.') + 1); }

} // namespace

bool CallMethod(Object& target, std::string_view method, const Data& argument) {
    return Dispatch(target, method, argument, /*onlyCheck=*/false);
}

void BoundCalls::operator()(const Data& value) const {
    // A copy: a call may destroy the control that holds this list.
    for (const Call& call : std::vector(_calls)) {
        // An argument fixed in the data takes precedence over the value that the control sends.
        const Data& argument = call.argument.IsNull() ? value : call.argument;
        // A target that has since been destroyed is passed over. Each call has its own guard, so
        // one that throws does not stop the next.
        if (call.target) Guard(call.name, [&] { CallMethod(*call.target, MethodOf(call.name), argument); });
    }
}

// Takes either plain text, or a map with "call" and optionally "on" for the object and "with" for
// the argument.
BoundCalls::Call BoundCalls::Bind(const Data& data, const Scope& scope) const {
    if (data.IsMap()) data.ExpectKeys({"call", "on", "with"});
    const std::string& name = (data.IsMap() ? data["call"] : data).AsText();
    const Data* on = data.IsMap() ? data.Find("on") : nullptr;
    const Data* with = data.IsMap() ? data.Find("with") : nullptr;
    if (name.find('.') == std::string::npos || !scope.origin) data.FailExpecting("Type.Method, on a scene object");

    const std::string type = name.substr(0, name.find('.'));
    const auto hasTarget = [&](const SceneObject& object) { return bool(TargetOn(object, type)); };
    // Without "on", the search starts at the object that holds the list and accepts the nearest
    // one with a target of this type.
    const auto object = on ? ReadValue<Ref<SceneObject>>(*on, scope) : FindNearest(scope.origin, hasTarget, data, type);
    Call call{TargetOn(*object, type), name, with ? *with : Data()};
    if (!call.target) data.Fail(fmt::format("\"{}\" has no {}", object->Name(), type));
    // Without "with", the value is not known until the control fires, so `_example` takes its
    // place in the check.
    Data argument = call.argument.IsNull() ? _example : call.argument;
    // Gives the example the place of this call in the data, so that a complaint about it points
    // there.
    if (call.argument.IsNull()) argument.source = data.source;
    if (!Dispatch(*call.target, MethodOf(name), argument, /*onlyCheck=*/true))
        data.Fail(fmt::format("{} has no method \"{}\"", type, MethodOf(name)));
    return call;
}

void Codec<BoundCalls>::Read(BoundCalls& calls, const Data& data, const Scope& scope) {
    calls._calls.clear();
    // A single call may stand without a list around it, and null gives an empty list.
    for (const Data& call : data.IsList() || data.IsNull() ? data.Items() : std::span(&data, 1))
        calls._calls.push_back(calls.Bind(call, scope));
}

Data Codec<BoundCalls>::Write(const BoundCalls& calls) {
    Data names = Data::List();
    for (const BoundCalls::Call& call : calls._calls) names.Add(call.name);
    return names;
}

void Codec<BoundCalls>::Copy(BoundCalls& to, const BoundCalls& from, const Counterparts& copies) {
    to = from;
    // A target that was copied along is replaced by its copy; one outside the copied objects stays
    // shared with the original.
    for (BoundCalls::Call& call : to._calls)
        if (Object* copy = copies.Of(call.target.Get())) call.target = copy;
}

} // namespace engine
