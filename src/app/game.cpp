#include "app/game.h"

#include <cstdio>
#include <filesystem>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/registration.h"
#include "app/start_up.h"
#include "engine/assets/resources.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/service_fade.h"

namespace app {

using namespace engine;
using MOX::SceneManagement::SceneLoaderBase;

namespace {

constexpr int kFailed = 1, kBadOption = 2;

/// The pictures on the graphics device are blocks of a megabyte and more that come and go with the scenes. Each gets
/// pages of its own, handed back when it goes. Left to itself, the allocator soon serves such blocks from its heap,
/// where a freed one among smaller live blocks stays resident, and what the game holds drifts from scene to scene.
constexpr int kLargeBlockBytes = 1 << 20;

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

std::string ContentFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content"; }

} // namespace

void SetUpGame(const device::Options& options, device::Occasion occasion) {
    KeepLargeBlocksApart();
    RegisterTypes();
    Resources::Mount(ContentFolder());
    if (!options.scene.empty() && !Stage::Exists(options.scene))
        throw device::BadOption("There is no scene " + options.scene);
    device::Device::SetUp(options, occasion, ContentFolder() + "/streaming");
}

void StartGame() {
    AddStartUpHooks();
    MarkSceneOffers();
    const std::string& chosen = device::Device::Described().scene;
    if (!chosen.empty()) MOX::MOXSettings::settings().first_scene_name = chosen;
    Runtime::Start(SceneLoaderBase::zero_scene);
}

bool IsSwitchingScenes() {
    // The fade outlasts the load, and takes every touch until it is gone.
    const Ref<MOX::ServiceFade> fade = MOX::ServiceFade::Instance();
    return SceneLoaderBase::IsLoadingLevel() || Stage::IsBusy() || (fade && fade->Self()->IsActive());
}

int RunProgram(int argc, char** argv, const std::function<int(const device::Options&)>& run) {
    const std::string usage = device::Usage(std::filesystem::path(argv[0]).filename().string());
    try {
        const device::Options options = device::ParseOptions({argv + 1, argv + argc});
        if (!options.help) return run(options);
        std::fputs(usage.c_str(), stdout);
        return 0;
    } catch (const device::BadOption& problem) {
        std::fprintf(stderr, "%s.\n%s", problem.what(), usage.c_str());
        return kBadOption;
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "%s\n", problem.what());
        return kFailed;
    }
}

} // namespace app
