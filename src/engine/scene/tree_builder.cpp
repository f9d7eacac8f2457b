/*
 * Builds object trees in two passes, so that components can refer to each other whatever their
 * order. `Add` creates the objects, attaches their components and queues each one with its data;
 * `ReadFields` then fills the whole queue and finishes loading it. `Copy` follows the same plan
 * for an existing tree: `CopyShape` duplicates the structure and records which copy stands for
 * which original, and the fields are copied afterwards with that record at hand. On both paths
 * `WhenLoaded` runs only after the fields of every component are set.
 */
#include "engine/scene/tree_builder.h"

#include <fmt/core.h>

#include "engine/core/guard.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

/// A second component of one type is told from the first by a word after its name: "BoxCollider lid".
const TypeInfo& ComponentType(std::string_view key, const Data& value) {
    // Without a space `find` gives `npos`, and the whole key is the type name.
    const TypeInfo* type = Types::Find(key.substr(0, key.find(' ')));
    if (!type || !type->isComponent) value.Fail(fmt::format("unknown component or property \"{}\"", key));
    return *type;
}

} // namespace

Ref<SceneObject> TreeBuilder::Add(const std::string& name, const Data& body, Scene& scene,
                                  const Ref<SceneObject>& parent) {
    const Ref<SceneObject> object = new SceneObject(name, &scene, parent);
    // Properties are tried first, so a component type that shares a property's name cannot be
    // reached from data.
    for (const auto& [key, value] : body.Entries())
        if (key != "children" && !ReadProperty(*object, key, value))
            _unread.push_back({object->Attach(ComponentType(key, value)), &value});
    // Children come after the object's own components, so the queue, and with it the order of
    // `WhenLoaded`, runs from parent to child.
    if (const Data* children = body.Find("children"))
        for (const auto& [childName, child] : children->Entries()) Add(childName, child, scene, object);
    return object;
}

// False means that the key is no property, and `Add` then takes it for a component. An angle given
// as a list is three Euler angles, while a single number turns about z.
bool TreeBuilder::ReadProperty(SceneObject& object, std::string_view key, const Data& value) {
    if (key == "name")
        object._name = value.AsText();
    else if (key == "tag")
        object.tag = value.AsText();
    else if (key == "layer")
        object.layer = value.AsInt();
    else if (key == "active")
        object._activeSelf = value.AsBool();
    else if (key == "position")
        Codec<Vec3>::Read(object._position, value, {});
    else if (key == "scale")
        Codec<Vec3>::Read(object._scale, value, {});
    else if (key == "angle")
        object._rotation = value.IsList() ? FromEuler(ReadValue<Vec3>(value)) : RotationZ(value.AsFloat());
    else
        return false;
    if (object.layer < 0 || object.layer >= kLayerCount) value.FailExpecting("a layer from 0 to 31");
    return true;
}

void TreeBuilder::ReadFields() {
    for (const auto& [component, data] : _unread) {
        Fields fields = Fields::Of(*component);
        // `_enabled` is added by hand to what `Fields::Of` lists, so that data can set it too.
        fields("enabled", component->_enabled);
        fields.Read(*data, {component->Self()}, component->Type().name);
    }
    // This is a loop of its own, so that `WhenLoaded` of the first component already finds the
    // fields of the last one filled.
    for (const auto& [component, data] : _unread) FinishLoading(*component, component->Type(), *data);
    _unread.clear();
}

struct TreeBuilder::Copying {
    Counterparts counterparts;
    std::vector<std::pair<const Component*, Ref<Component>>> components;
};

Ref<SceneObject> TreeBuilder::CopyShape(const SceneObject& original, const Ref<SceneObject>& parent, Copying& copying) {
    // The copy goes to the active scene, whichever scene the original is in.
    const Ref<SceneObject> copy = new SceneObject(original._name, &*Stage::Active(), parent);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->_activeSelf = original._activeSelf;
    copy->_position = original._position;
    copy->_rotation = original._rotation;
    copy->_scale = original._scale;
    copying.counterparts.Add(original, *copy);
    for (const Ref<Component>& component : original._components) {
        Component* counterpart = copy->Attach(component->Type());
        counterpart->_enabled = component->_enabled;
        copying.counterparts.Add(*component, *counterpart);
        copying.components.emplace_back(component.Get(), counterpart);
    }
    for (const Ref<SceneObject>& child : original._children) CopyShape(*child, copy, copying);
    return copy;
}

Ref<SceneObject> TreeBuilder::Copy(const SceneObject& original, const Ref<SceneObject>& parent,
                                   std::optional<Pose> pose) {
    // It is given its parent only when whole, because that parent may lie inside the original.
    Copying copying;
    // Were the parent passed here, copying an object under itself would add the copy to the very
    // list of children that is being walked.
    const Ref<SceneObject> copy = CopyShape(original, nullptr, copying);
    if (parent) {
        // Made without a parent, the copy already stands in a list of siblings, and has to leave
        // it before it is linked elsewhere.
        std::erase(copy->Siblings(), copy);
        copy->Link(nullptr, parent);
    }
    for (const auto& [from, to] : copying.components) Fields::Of(*to).CopyFrom(Fields::Of(*from), copying.counterparts);
    for (const auto& pair : copying.components) Guard(pair.second->Type().name, [&] { pair.second->WhenLoaded(); });
    // Without a pose the copied local position and rotation stay as they are.
    if (pose) {
        copy->SetPosition(pose->position);
        copy->SetRotation(pose->rotation);
    }
    // This comes last, so that whatever it sets off meets a copy that is loaded and in place.
    copy->RefreshActive();
    return copy;
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
    return TreeBuilder::Copy(*original, parent, std::nullopt);
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vec3 position, Quat rotation,
                             const Ref<SceneObject>& parent) {
    return TreeBuilder::Copy(*original, parent, TreeBuilder::Pose{position, rotation});
}

} // namespace engine
