#include "engine/scene/references.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

using Matches = std::function<bool(const SceneObject&)>;

Ref<SceneObject> FirstIn(const Ref<SceneObject>& object, const Matches& matches) {
    if (object->IsActive() && matches(*object)) return object;
    for (const Ref<SceneObject>& child : object->Children())
        if (child->IsActiveSelf())
            if (Ref<SceneObject> found = FirstIn(child, matches)) return found;
    return nullptr;
}

/// The first that `FindAllWhere` would list; the search ends there.
Ref<SceneObject> FirstWhere(const Matches& matches) {
    for (const Ref<Scene>& scene : Stage::All())
        for (const Ref<SceneObject>& root : scene->Roots())
            if (root->IsActive())
                if (Ref<SceneObject> found = FirstIn(root, matches)) return found;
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
    const std::function<void(SceneObject&)> visitActive = [&](SceneObject& object) {
        if (object.IsActive()) visit(object);
    };
    for (const Ref<Scene>& scene : Stage::All())
        for (const Ref<SceneObject>& root : scene->Roots())
            if (root->IsActive()) root->Walk(visitActive);
}

std::vector<Ref<SceneObject>> FindAllWhere(const std::function<bool(const SceneObject&)>& matches) {
    std::vector<Ref<SceneObject>> found;
    WalkActiveObjects([&](SceneObject& object) {
        if (matches(object)) found.emplace_back(&object);
    });
    return found;
}

Ref<SceneObject> FindObject(std::string_view path) {
    return FirstWhere([&](const SceneObject& object) { return GoesBy(object, path); });
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return FirstWhere([&](const SceneObject& object) { return object.tag == tag; });
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
    return FindAllWhere([&](const SceneObject& object) { return object.tag == tag; });
}

} // namespace engine
