/*
 * Keeps the tree of scene objects and passes changes of activity on to their components. A linked
 * object sits in one list, its parent's children or its scene's roots, and linking, reordering and
 * removal all reach that list through Siblings(). Activity flows from the top down: SpreadActive
 * updates the flags and collects the components of objects that flipped, then SettleAll settles
 * them. Dismantling switches the tree off and lets its components take their leave before it
 * unlinks and buries everything.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/guard.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene* scene, const Ref<SceneObject>& parent) : _name(std::move(name)) {
    Link(scene, parent);
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> object = new SceneObject(std::move(name), &*Stage::Active(), parent);
    object->RefreshActive();
    return object;
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void SceneObject::Describe(Fields& fields) { fields.Method("SetActive", &SceneObject::SetActive); }

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

// All switches are set before any callback runs, so that every callback sees the whole new state.
void SceneObject::RefreshActive() {
    std::vector<Ref<Component>> affected;
    SpreadActive(affected);
    SettleAll(affected);
}

void SceneObject::SpreadActive(std::vector<Ref<Component>>& affected) {
    // A root asks its scene, a child its parent's flag, which the walk has already brought up to
    // date. A dying object counts as off whatever its own switch says.
    const bool active = _activeSelf && !_dying && (_parent ? _parent->_active : _scene->IsRunning());
    // Children depend on this object only through its flag, so the walk stops where that stays the
    // same.
    if (std::exchange(_active, active) == active) return;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (const Ref<SceneObject>& child : _children) child->SpreadActive(affected);
}

void SceneObject::SettleAll(const std::vector<Ref<Component>>& components) {
    // Two passes over one list: the components whose type is marked isEngines settle on all
    // affected objects before any other does.
    for (const bool engines : {true, false})
        for (const Ref<Component>& component : components)
            if (component && component->Type().isEngines == engines) component->Settle();
}

void SceneObject::Settle(Component* component) {
    if (component) component->Settle();
}

// Only links the component. AddComponent settles it afterwards, so setUp still works on one that
// has not been created.
Component* SceneObject::Attach(const TypeInfo& type) {
    auto* component = static_cast<Component*>(type.create());
    component->_self = this;
    component->_type = &type;
    _components.emplace_back(component);
    return component;
}

Ref<Scene> SceneObject::GetScene() const { return _parent ? _parent->GetScene() : _scene; }

std::vector<Ref<SceneObject>>& SceneObject::Siblings() const { return _parent ? _parent->_children : _scene->_roots; }

// Does not take the object out of its old list. A caller that moves it must erase it from
// Siblings() first, while _parent and _scene still lead there.
void SceneObject::Link(Scene* scene, const Ref<SceneObject>& parent) {
    _parent = parent;
    _scene = parent ? nullptr : scene;
    Siblings().emplace_back(this);
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    if (parent == _parent) return;
    if (parent && parent->IsWithin(this)) throw std::invalid_argument(_name + " cannot become its own descendant");
    // Read before relinking, because world values are derived from the chain of parents.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    const Ref<SceneObject> next = parent; // the argument may be a member of a list that is about to change
    Scene& scene = *GetScene();

    std::erase(Siblings(), this);
    Link(&scene, next);
    MarkMoved();
    if (keep == Keep::World) KeepWorld(position, rotation, scale);
    for (const Ref<Component>& component : std::vector(_components))
        if (component) Guard(component->Type().name, [&] { component->WhenParentChanged(keep); });
    // A callback above may have destroyed this object.
    if (Life().IsAlive()) RefreshActive();
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    // For "A/B" the first name is "A" and the search goes on below it with "B". Every child called
    // "A" is tried, so a first one without a "B" does not hide a second that has it.
    const std::size_t slash = path.find('/');
    for (const Ref<SceneObject>& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (Ref<SceneObject> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const Ref<SceneObject>& ancestor) const {
    return ancestor == this || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    return int(std::find(Siblings().begin(), Siblings().end(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped after the removal: of three siblings two are left, so SetAsLastSibling's index 3
    // becomes 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

void SceneObject::Walk(const std::function<void(SceneObject&)>& visit, Inactive inactive) {
    visit(*this);
    for (const Ref<SceneObject>& child : _children)
        if (child->_activeSelf || inactive == Inactive::Include) child->Walk(visit, inactive);
}

// Any callback on the way may destroy an ancestor, and this with it, or move objects into the tree and out of it.
void SceneObject::Dismantle() {
    if (std::exchange(_dying, true)) return;
    RefreshActive();
    // The passes below repeat until one finds nobody new, since a callback may add components or
    // move objects in.
    std::vector<Ref<Component>> dismissed;
    while (Life().IsAlive() && DismissComponents(dismissed)) continue;
    if (Life().IsAlive()) {
        std::erase(Siblings(), this);
        BuryTree();
    }
    for (const Ref<Component>& component : dismissed) DestroyImmediate(component); // moved out too late
}

bool SceneObject::DismissComponents(std::vector<Ref<Component>>& dismissed) {
    const std::size_t before = dismissed.size();
    // The list is a snapshot, so each entry is checked again: an earlier leave may have destroyed
    // it or moved its object out.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include))
        if (component && component->_age != Component::Age::Left && component->Self()->IsWithin(this))
            dismissed.emplace_back(component)->TakeLeave();
    return dismissed.size() > before;
}

void SceneObject::BuryTree() {
    for (const Ref<SceneObject>& child : std::exchange(_children, {})) child->BuryTree();
    for (const Ref<Component>& component : std::exchange(_components, {})) component->Bury();
    Bury();
}

} // namespace engine
