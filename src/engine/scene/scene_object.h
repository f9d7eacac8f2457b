#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/types.h"

namespace engine {

class Scene;

/// What stays as it is when an object gets a new parent.
enum class Keep { World, Local };
enum class Inactive { Skip, Include };

/// A named place in a scene, with children and components. Its transform is 3D and drawn flat; any scale is legal.
/// Include "engine/scene/component.h" to reach its components.
class SceneObject final : public Object {
public:
    /// An empty, active object under `parent`, or at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from its root down, joined by "/".
    std::string Path() const;
    void Describe(Fields& fields) override;

    std::string tag;
    /// From 0 to 31, for the masks of physics queries.
    int layer = 0;

    /// Its own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Switched on, like all its ancestors, in a scene that runs.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    // Hierarchy

    Ref<Scene> GetScene() const;
    const Ref<SceneObject>& Parent() const { return _parent; }
    /// It becomes the last child; with no parent, a root of its scene. Throws if that would make a ring.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::World);
    /// The live list: copy it for a loop that adds, moves or removes children at once.
    const std::vector<Ref<SceneObject>>& Children() const { return _children; }
    int ChildCount() const { return int(_children.size()); }
    /// Throws when there is no such child.
    Ref<SceneObject> Child(int index) const { return _children.at(std::size_t(index)); }
    /// By a name, or names joined by "/"; active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const Ref<SceneObject>& ancestor) const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(int(Siblings().size())); }
    /// Visits this and all below it, parents first. The visit must not change the tree.
    void Walk(const std::function<void(SceneObject&)>& visit, Inactive inactive = Inactive::Skip);

    // Transform. Angles are degrees about the view axis, read in [0, 360).

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    float LocalAngle() const { return ToEuler(_rotation).z; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalAngle(float degrees) { SetLocalRotation(RotationZ(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return World().origin; }
    Quat Rotation() const;
    float Angle() const { return ToEuler(Rotation()).z; }
    /// As near as a scale can tell: a turned child of a stretched parent is also skewed.
    Vec3 WorldScale() const;
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetAngle(float degrees) { SetRotation(RotationZ(degrees)); }

    Vec3 ToWorld(Vec3 localPoint) const { return World().basis * localPoint + World().origin; }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// From local points to the world, as it is drawn.
    Affine Placement() const;

    // Components. `T` may be a base class or an interface.

    /// On an active object it is created and enabled before this returns, but after `setUp`.
    template <class T>
    Ref<T> AddComponent(const std::function<void(T&)>& setUp = {}) {
        const Ref<T> component = static_cast<T*>(Attach(kTypeOf<T>));
        if (setUp) setUp(*component);
        Settle(component.Get());
        return component;
    }
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    /// On this or its nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentInParents() const {
        const Ref<T> own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParents<T>();
    }
    /// On this and below it, parents first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        Walk(
            [&](SceneObject& object) {
                for (const Ref<T>& component : object.GetComponents<T>()) found.push_back(component);
            },
            inactive);
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) {
        const std::vector<Ref<T>> found = GetComponentsInChildren<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }
    const std::vector<Ref<Component>>& Components() const { return _components; }

private:
    friend class Component;
    friend class Scene;
    friend class TreeBuilder;

    struct WorldTransform {
        glm::mat3 basis{1};
        Vec3 origin{0};
        bool stale = true;
    };

    /// Inactive until `RefreshActive`.
    SceneObject(std::string name, Scene* scene, const Ref<SceneObject>& parent);

    const WorldTransform& World() const {
        if (_world.stale) ComputeWorld();
        return _world;
    }
    void ComputeWorld() const;
    void MarkMoved();
    void KeepWorld(Vec3 position, Quat rotation, Vec3 scale);

    std::vector<Ref<SceneObject>>& Siblings() const;
    void Link(Scene* scene, const Ref<SceneObject>& parent);
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& affected);
    static void SettleAll(const std::vector<Ref<Component>>& components);
    static void Settle(Component* component);
    Component* Attach(const TypeInfo& type);
    void Dismantle() override;
    /// Lets those on and below it take their leave that have not yet. False when there were none.
    bool DismissComponents(std::vector<Ref<Component>>& dismissed);
    void BuryTree();

    std::string _name;
    /// Set on roots only.
    Scene* _scene = nullptr;
    Ref<SceneObject> _parent;
    std::vector<Ref<SceneObject>> _children;
    std::vector<Ref<Component>> _components;
    Vec3 _position{0}, _scale{1};
    Quat _rotation{1, 0, 0, 0};
    mutable WorldTransform _world;
    bool _activeSelf = true, _active = false, _dying = false;
};

/// A copy of a template or of any object, with its name and local placement, under `parent` or at the root of the
/// active scene. References into the original point into the copy. It is created and enabled before this returns.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = nullptr);
/// The same, placed in the world before its components are created.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vec3 position, Quat rotation,
                             const Ref<SceneObject>& parent = nullptr);

} // namespace engine
