// The scene loader's wait for the background loads.

#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "framework/core/coroutine_handler.h"
#include "framework/localization/languages.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/service_message.h"

namespace MOX::SceneManagement {

namespace {

constexpr std::string_view kPlace = "Loadable";

bool IsWaiting(const std::shared_ptr<ILoadable>& loadable) { return loadable && !loadable->isDone(); }

std::string DownloadNotice() {
    return Languages::GetLanguage() == Language::Russian ? " Пожалуйста, подождите, скачивается обновление."
                                                         : " Please wait, the update is downloading.";
}

Routine Work(std::shared_ptr<ILoadable> loadable) {
    try {
        co_await loadable->GetEnumerator();
    } catch (...) {
        LoaderLog::Caught(kPlace);
    }
}

} // namespace

/// One walk through the wait list, with its smoothed progress and its download notice.
class SceneLoaderBase::LoadResources {
public:
    /// The notice goes with the walk, also when the switch is stopped.
    ~LoadResources() { HideMessage(); }

    static Routine Run() {
        LoadResources loader;
        Loadables& list = loaddable_list();
        LoaderLog::Info(fmt::format("Load resources for scene count: {}", list.size()));
        // From the head each time: a load may add and remove others. The walk ends at the first look that finds
        // nothing waiting.
        while (loader.continueLoad) {
            const auto next = FirstWaiting();
            loader.continueLoad = next != list.end();
            if (loader.continueLoad) {
                loader.done_percent = float(next - list.begin()) / float(list.size());
                co_await HandleLoadable(*next, loader);
            }
        }
        list.clear();
        LoaderLog::Info("Load resources for scene done!");
    }

    void UpdateLoadPercent(float progress) {
        const float target = done_percent + progress / float(std::max<std::size_t>(loaddable_list().size(), 1));
        load_percent = MoveTowards(load_percent, target, Clock::Delta());
        ChangeLoadProgress(load_percent);
    }

    void HandleMessage(const std::string& progressBytes) {
        if (progressBytes.empty()) return HideMessage();
        if (!service_mes)
            service_mes = ServiceMessage::Show(loading_message)
                              ->SetPosition(TextAlignment::LowerCenter)
                              ->SetAlligment(TextAlignment::UpperRight);
        service_mes->SetMessage(progressBytes + loading_message);
    }

private:
    static Loadables::iterator FirstWaiting() { return std::ranges::find_if(loaddable_list(), IsWaiting); }

    void HideMessage() {
        if (std::exchange(service_mes, nullptr)) ServiceMessage::Hide();
    }

    float load_percent = 0;
    const std::string loading_message = DownloadNotice();
    Ref<ServiceMessage> service_mes;
    /// Whether the last look at the list found a load still waiting.
    bool continueLoad = true;
    /// The share of the wait that lies behind the load now being handled.
    float done_percent = 0;
};

SceneLoaderBase::Loadables& SceneLoaderBase::loaddable_list() { return Lasting<Loadables>(); }

void SceneLoaderBase::AddLoadable(const std::shared_ptr<ILoadable>& loadable) {
    if (IsWaiting(loadable)) loaddable_list().push_back(loadable);
}

void SceneLoaderBase::RemoveLoadable(const std::shared_ptr<ILoadable>& loadable) {
    if (IsWaiting(loadable)) RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
    if (identifier.empty()) return;
    for (const auto& entry : Loadables(loaddable_list())) {
        if (entry->identifier() != identifier) continue;
        LoaderLog::Try(kPlace, [&] { entry->Dispose(); });
        std::erase(loaddable_list(), entry);
    }
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
    if (std::ranges::any_of(loaddable_list(), IsWaiting)) return true;
    loaddable_list().clear();
    return false;
}

std::optional<Routine> SceneLoaderBase::LoadResourcesAction() {
    if (IsResourcesAreWaiting()) return LoadResources::Run();
    LoaderLog::Info("Not found waiting respurces for target scene");
    return std::nullopt;
}

// The work runs beside the wait, not inside it, so that a switch that is stopped leaves no load half done.
Routine SceneLoaderBase::HandleLoadable(std::shared_ptr<ILoadable> loadable, LoadResources& loader) {
    LoaderLog::Info("Load resources for scene: " + loadable->identifier());
    const RoutineHandle work = CoroutineHandler::Start(Work(loadable));
    while (work.IsRunning() && !loadable->isDone()) {
        loader.UpdateLoadPercent(loadable->progress());
        co_await NextFrame();
        loader.HandleMessage(loadable->GetProgressBytesString());
    }
    co_await EndOfFrame();
}

} // namespace MOX::SceneManagement
