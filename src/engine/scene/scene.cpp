#include "engine/scene/references.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

using Stops = std::function<bool(SceneObject&)>;

/// The first active object of the branch, in hierarchy order, at which `stops` says so.
Ref<SceneObject> FirstIn(const Ref<SceneObject>& object, const Stops& stops) {
    if (object->IsActive() && stops(*object)) return object;
    for (const Ref<SceneObject>& child : object->Children())
        if (child->IsActiveSelf())
            if (Ref<SceneObject> found = FirstIn(child, stops)) return found;
    return nullptr;
}

/// Walks the active objects of all scenes in hierarchy order, until `stops` says so at one of them.
Ref<SceneObject> FirstActive(const Stops& stops) {
    for (const Ref<Scene>& scene : Stage::All())
        for (const Ref<SceneObject>& root : scene->Roots())
            if (root->IsActive())
                if (Ref<SceneObject> found = FirstIn(root, stops)) return found;
    return nullptr;
}

} // namespace

Scene::~Scene() { DestroyObjects(); }

void Scene::SetRunning(bool running) {
    _running = running;
    std::vector<Ref<Component>> affected;
    for (const Ref<SceneObject>& root : _roots) root->SpreadActive(affected);
    SceneObject::SettleAll(affected);
}

void Scene::Adopt(SceneObject& root) {
    if (root._scene == this) return;
    std::erase(root.Siblings(), &root);
    root.Link(this, nullptr);
    root.RefreshActive();
}

// All are disabled before the first is destroyed, so each can still reach the others as it unsubscribes.
void Scene::DestroyObjects() {
    SetRunning(false);
    while (!_roots.empty()) DestroyImmediate(_roots.front());
}

void WalkActiveObjects(const std::function<void(SceneObject&)>& visit) {
    FirstActive([&](SceneObject& object) {
        visit(object);
        return false;
    });
}

std::vector<Ref<SceneObject>> FindAllWhere(const std::function<bool(const SceneObject&)>& matches) {
    std::vector<Ref<SceneObject>> found;
    WalkActiveObjects([&](SceneObject& object) {
        if (matches(object)) found.emplace_back(&object);
    });
    return found;
}

Ref<SceneObject> FindObject(std::string_view path) {
    return FirstActive([&](const SceneObject& object) { return GoesBy(object, path); });
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return FirstActive([&](const SceneObject& object) { return object.tag == tag; });
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
    return FindAllWhere([&](const SceneObject& object) { return object.tag == tag; });
}

} // namespace engine
