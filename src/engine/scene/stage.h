#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/operation.h"
#include "engine/scene/component.h"

namespace engine {

/// What can be said of a scene, even after it has gone.
struct SceneInfo {
    std::string name;
    /// 0 for the scene that the application starts in; -1 for one made at run time.
    int buildIndex = -1;
};

/// A set of object trees that are loaded and unloaded together.
class Scene : public Tracked {
public:
    explicit Scene(SceneInfo info) : _info(std::move(info)) {}
    /// Destroys its objects.
    ~Scene() override;

    const SceneInfo& Info() const { return _info; }
    const std::string& Name() const { return _info.name; }
    const std::vector<Ref<SceneObject>>& Roots() const { return _roots; }
    /// False while it loads or unloads, and for the shelf: its objects are inactive then.
    bool IsRunning() const { return _running; }

    /// For `Stage`.
    void SetRunning(bool running);
    void Adopt(SceneObject& root);
    void DestroyObjects();

private:
    friend class SceneObject;

    SceneInfo _info;
    std::vector<Ref<SceneObject>> _roots;
    bool _running = false;
};

enum class LoadMode { Single, Additive };

/// A load or an unload that takes some frames.
struct SceneOperation : Operation {
    /// A load's progress while it is ready but held back.
    static constexpr float kReady = 0.9f;

    /// While false, the loaded scene stays out of sight, and later operations wait behind it.
    bool allowActivation = true;
};

/// The scenes that are loaded. They come and go only at the start of a frame.
class Stage {
public:
    /// Where new objects go. There always is one.
    static Ref<Scene> Active();
    static void SetActive(const Ref<Scene>& scene);
    /// A loaded scene, ignoring letter case.
    static Ref<Scene> Find(std::string_view name);
    /// The loaded scenes, then the one that holds the survivors.
    static std::vector<Ref<Scene>> All();
    /// Where templates live.
    static Ref<Scene> Shelf();

    /// Whether the content has such a scene.
    static bool Exists(std::string_view name);
    /// Null when there is no such scene. The scene's pictures are made ready before it shows.
    static std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Loads at the start of the next frame, without waiting for pictures. Logs an error when there is no such scene.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Null when that scene is not loaded, or would be the last one left once the unloads that wait are done.
    static std::shared_ptr<SceneOperation> UnloadAsync(const Ref<Scene>& scene);
    static Ref<Scene> CreateEmpty(std::string name);
    /// Whether any load or unload is under way.
    static bool IsBusy();

    /// Lets the object's whole tree, from its root, survive every load.
    static void KeepAcrossLoads(const Ref<SceneObject>& object);
    /// The scene with build index 0.
    static void SetZeroScene(std::string name);

    /// A single load raises them in this order: unloaded, (creation and enabling), active changed, loaded.
    static Event<const SceneInfo&>& SceneUnloaded();
    static Event<const SceneInfo& /*from*/, const SceneInfo& /*to*/>& ActiveSceneChanged();
    static Event<const SceneInfo&, LoadMode>& SceneLoaded();

    /// For the frame loop.
    static void AdvanceOperations();
    static void Clear();
};

// Searches among the active objects of all scenes, in hierarchy order.

/// By its name, or by the last names of its path.
Ref<SceneObject> FindObject(std::string_view path);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWhere(const std::function<bool(const SceneObject&)>& matches);
/// The visit must not change the trees.
void WalkActiveObjects(const std::function<void(SceneObject&)>& visit);

template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    WalkActiveObjects([&](SceneObject& object) {
        for (const Ref<T>& component : object.GetComponents<T>()) found.push_back(component);
    });
    return found;
}

template <class T>
Ref<T> FindFirst() {
    const std::vector<Ref<T>> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

} // namespace engine
