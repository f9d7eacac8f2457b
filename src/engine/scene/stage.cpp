/*
 * Loads and unloads scenes through one queue of jobs that the frame loop works off. LoadAsync,
 * Load and UnloadAsync only append a job; AdvanceOperations takes jobs from the front and stops at
 * the first that is not finished. A load builds its scene apart from the loaded ones, not running,
 * until Present puts it in their list and starts it. A single load also removes the scenes loaded
 * before, while the survivors stay because they are held outside that list.
 */
#include "engine/scene/stage.h"

#include <deque>

#include "engine/assets/resources.h"
#include "engine/assets/scene_plan.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// A load has a plan; an unload has the scene that leaves.
struct Job {
    // Shared with the caller, who may keep it after the job has left the queue.
    std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    Ref<ScenePlan> plan;
    LoadMode mode = LoadMode::Single;
    bool waitsForAssets = false;
    // The job owns the new scene until Present moves it into the loaded list, so a load that is
    // given up takes its half-built scene with it.
    std::unique_ptr<Scene> built;
    std::vector<Ref<Asset>> assets;
    Ref<Scene> leaving;
};

struct State {
    State() { survivors.SetRunning(true); }

    std::vector<std::unique_ptr<Scene>> loaded;
    Scene survivors{{"Survivors"}};
    Scene shelf{{"Templates"}};
    Ref<Scene> active;
    std::string zeroScene;
    // Advance works on a reference to the front job while callbacks may queue more; appending to a
    // deque leaves such references valid.
    std::deque<Job> jobs;
    Event<const SceneInfo&> sceneUnloaded;
    Event<const SceneInfo&, const SceneInfo&> activeSceneChanged;
    Event<const SceneInfo&, LoadMode> sceneLoaded;
};

State& TheStage() { return Lasting<State>(); }

int BuildIndexOf(const Ref<ScenePlan>& plan) {
    if (EqualsIgnoreCase(plan->Name(), TheStage().zeroScene)) return 0;
    const auto plans = Resources::LoadAll<ScenePlan>(ScenePlan::kFolder);
    // The first plan in the folder's list gets 1, the third gets 3.
    return 1 + int(std::find(plans.begin(), plans.end(), plan) - plans.begin());
}

Ref<ScenePlan> FindPlan(std::string_view name) {
    return Resources::Load<ScenePlan>(fmt::format("{}/{}", ScenePlan::kFolder, name));
}

std::shared_ptr<SceneOperation> QueueLoad(std::string_view name, LoadMode mode, bool waitsForAssets) {
    const Ref<ScenePlan> plan = FindPlan(name);
    if (!plan) return nullptr;
    Job& job = TheStage().jobs.emplace_back();
    job.plan = plan;
    job.mode = mode;
    job.waitsForAssets = waitsForAssets;
    return job.operation;
}

void Unload(const Ref<Scene>& scene) {
    // Copied, because the scene is destroyed before the event is raised.
    const SceneInfo info = scene->Info();
    scene->DestroyObjects();
    std::erase_if(TheStage().loaded, [&](const auto& loaded) { return scene == loaded.get(); });
    if (!info.name.empty()) TheStage().sceneUnloaded(info);
}

void FinishUnload(const Ref<Scene>& scene) {
    // When the active scene leaves, the first other loaded scene takes over before it goes. The
    // loop ends right after SetActive, whose listeners may change the list it walks.
    for (const auto& other : TheStage().loaded) {
        if (scene != Stage::Active() || scene == other.get()) continue;
        Stage::SetActive(other.get());
        break;
    }
    // The scene may have gone since this was queued, for instance through a single load ahead of
    // it.
    if (scene) Unload(scene);
}

void Build(Job& job) {
    job.built = std::make_unique<Scene>(SceneInfo{job.plan->Name(), BuildIndexOf(job.plan)});
    // The building runs inside AssetsUsedBy, and the assets that returns are prefetched here and
    // waited for in Advance.
    job.assets = Resources::AssetsUsedBy([&] { job.plan->Build(*job.built); });
    for (const Ref<Asset>& asset : job.assets) asset->Prefetch();
}

float ShareReady(const std::vector<Ref<Asset>>& assets) {
    // Null entries count as ready, so they cannot hold a load back. Three ready out of four give
    // 0.75, and an empty list gives 1.
    const auto ready = std::count_if(assets.begin(), assets.end(), [](auto& each) { return !each || each->IsReady(); });
    return assets.empty() ? 1 : float(ready) / float(assets.size());
}

void Present(Job& job) {
    State& stage = TheStage();
    const Ref<Scene> scene = job.built.get();
    const bool replaces = job.mode == LoadMode::Single;
    // Copies, since the old active scene is gone by the time its info is handed to listeners.
    const SceneInfo from = Stage::Active()->Info(), to = scene->Info();
    if (replaces) {
        std::vector<Ref<Scene>> leaving = Stage::All();
        leaving.pop_back(); // the survivors
        // What a listener makes between the two scenes belongs to the new one.
        for (const Ref<Scene>& old : leaving) old->DestroyObjects();
        stage.active = scene;
        for (const Ref<Scene>& old : leaving) Unload(old);
    }
    // Listed before it starts, so that callbacks run by SetRunning already find its objects
    // through Stage::All().
    stage.loaded.push_back(std::move(job.built));
    scene->SetRunning(true);
    // Raised here and not through SetActive, which would see no change now that the active scene
    // is already switched.
    if (replaces) stage.activeSceneChanged(from, to);
    // One line a scene, so that a run in a window can be followed from its log.
    Log::Info(fmt::format("Scene {} loaded", to.name));
    stage.sceneLoaded(to, job.mode);
    if (replaces) Resources::ReleaseUnused();
}

/// Whether the job is finished.
bool Advance(Job& job) {
    if (!job.plan) {
        FinishUnload(job.leaving);
        return true;
    }
    const bool justBuilt = !job.built;
    if (justBuilt) Build(job);
    const float ready = job.waitsForAssets ? ShareReady(job.assets) : 1;
    // With three quarters of the assets ready, progress is 0.75 * 0.9 = 0.675.
    job.operation->progress = ready * SceneOperation::kReady;
    // A waiting load is not presented in the call that built it, even with all assets ready. One
    // that does not wait goes from plan to running scene in a single call.
    if (job.waitsForAssets && (justBuilt || ready < 1 || !job.operation->allowActivation)) return false;
    Present(job);
    return true;
}

} // namespace

Ref<Scene> Stage::Active() {
    // Before the first load, objects go to a scene without a name.
    if (!TheStage().active) TheStage().active = CreateEmpty("");
    return TheStage().active;
}

void Stage::SetActive(const Ref<Scene>& scene) {
    const SceneInfo from = Active()->Info(), to = scene->Info();
    // Naming the scene that is already active raises no event.
    if (std::exchange(TheStage().active, scene) != scene) TheStage().activeSceneChanged(from, to);
}

Ref<Scene> Stage::Find(std::string_view name) {
    for (const auto& scene : TheStage().loaded)
        if (EqualsIgnoreCase(scene->Name(), name)) return scene.get();
    return nullptr;
}

std::vector<Ref<Scene>> Stage::All() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : TheStage().loaded) scenes.emplace_back(scene.get());
    scenes.emplace_back(&TheStage().survivors);
    return scenes;
}

Ref<Scene> Stage::Shelf() { return &TheStage().shelf; }

bool Stage::Exists(std::string_view name) { return bool(FindPlan(name)); }

std::shared_ptr<SceneOperation> Stage::LoadAsync(std::string_view name, LoadMode mode) {
    return QueueLoad(name, mode, /*waitsForAssets=*/true);
}

void Stage::Load(std::string_view name, LoadMode mode) {
    if (!QueueLoad(name, mode, /*waitsForAssets=*/false)) Log::Error(fmt::format("There is no scene \"{}\"", name));
}

// Unloads that wait in the queue count as done, so that two of them cannot take away the last scene.
std::shared_ptr<SceneOperation> Stage::UnloadAsync(const Ref<Scene>& scene) {
    const State& stage = TheStage();
    const auto leaves = [&](const Scene* each) {
        return std::any_of(stage.jobs.begin(), stage.jobs.end(), [&](const Job& job) { return job.leaving == each; });
    };
    const auto isIt = [&](const auto& each) { return scene == each.get(); };
    // With A and B loaded and an unload of A waiting, a request for B returns null. Loads that
    // wait do not count as scenes that stay.
    const auto staysBeside = [&](const auto& each) { return !isIt(each) && !leaves(each.get()); };
    if (std::none_of(stage.loaded.begin(), stage.loaded.end(), isIt) ||
        std::none_of(stage.loaded.begin(), stage.loaded.end(), staysBeside))
        return nullptr;
    Job& job = TheStage().jobs.emplace_back();
    job.leaving = scene;
    return job.operation;
}

Ref<Scene> Stage::CreateEmpty(std::string name) {
    // The list holds pointers, so this reference stays good when the list grows.
    Scene& scene = *TheStage().loaded.emplace_back(std::make_unique<Scene>(SceneInfo{std::move(name)}));
    scene.SetRunning(true);
    return &scene;
}

bool Stage::IsBusy() { return !TheStage().jobs.empty(); }

void Stage::KeepAcrossLoads(const Ref<SceneObject>& object) {
    if (object->Parent())
        KeepAcrossLoads(object->Parent());
    else
        TheStage().survivors.Adopt(*object);
}

void Stage::SetZeroScene(std::string name) { TheStage().zeroScene = std::move(name); }

Event<const SceneInfo&>& Stage::SceneUnloaded() { return TheStage().sceneUnloaded; }
Event<const SceneInfo&, const SceneInfo&>& Stage::ActiveSceneChanged() { return TheStage().activeSceneChanged; }
Event<const SceneInfo&, LoadMode>& Stage::SceneLoaded() { return TheStage().sceneLoaded; }

void Stage::AdvanceOperations() {
    auto& jobs = TheStage().jobs;
    // Those that a new scene asks for wait for the next frame.
    for (std::size_t waiting = jobs.size(); waiting > 0; --waiting) {
        Job& job = jobs.front();
        bool finished = true; // a load that throws is given up
        Guard("Scene load", [&] { finished = Advance(job); });
        if (!finished) return;
        // Copied because pop_front destroys the job. The job leaves the queue before Finish, so
        // anything Finish sets off no longer finds it there.
        const auto operation = job.operation;
        jobs.pop_front();
        operation->Finish();
    }
}

void Stage::Clear() {
    State& stage = TheStage();
    // The jobs are dropped after the objects, so that loads requested by objects on their way out
    // go too. The shelf is not part of All() and needs its own call.
    for (const Ref<Scene>& scene : All()) scene->DestroyObjects();
    stage.jobs.clear();
    stage.shelf.DestroyObjects();
}

} // namespace engine
