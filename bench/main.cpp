// Prints what frames cost at 1280x720, one name=value a line. `bench CASE...` runs only those cases.
//
//   quad_ms              a whole frame of one opaque full-screen sprite (median)
//   CASE.cpu_ms          a frame outside the graphics driver (median); CASE.cpu_p99_ms, its 99th percentile
//   CASE.frame_ms        a whole frame, until the driver has finished (median)
//   CASE.draw_calls      the most in any frame
//   CASE.texture_mb      the most that the textures on the graphics device took in any frame
//   CASE.first_frame_ms  from nothing to the first finished frame, which shows the start screen
//   CASE.load_ms         from there to the first finished frame of the scene, without the wait for fades
//   CASE.allocations     in all the measured frames together
//   CASE.locks           mutexes taken by the main thread outside the graphics driver, in all the measured frames
//   CASE.peak_rss_mb     the most memory the case's process held resident
//   peak_rss_mb          the most of any case
//
// The case `visits` plays fifty visits in a row and prints, after the 5th to the 50th of them, visits.rss_N_mb and
// visits.heap_N_mb, what the process holds resident and what its heap holds in use; visits.rss_growth_mb and
// visits.heap_growth_mb, how much either grew from the 5th to the 50th; and visits.clients_heap_mb, what meeting every
// client once, before the first visit, took.

#include <chrono>
#include <filesystem>

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "allocations.h"
#include "app/game.h"
#include "cases.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "engine/window/window.h"
#include "framework/services/ads_manager.h"
#include "play.h"

namespace bench {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kMostLoadingFrames = 3600;
/// The warm-up outlasts the fade that uncovers the scene.
constexpr int kWarmUpFrames = 90, kMeasuredFrames = 300;
constexpr double kFrameSeconds = 1.0 / 60;

struct Figures {
    double firstFrameMs = 0, loadMs = 0;
    std::vector<double> cpuMs, frameMs;
    int drawCalls = 0;
    std::size_t textureBytes = 0;
    std::uint64_t allocations = 0, locks = 0;
};

double MillisecondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, std::size_t percent) {
    std::sort(values.begin(), values.end());
    return values[values.size() * percent / 100];
}

void DrawUncounted() {
    const LocksUncounted driver;
    Window::Draw();
}

void RunFrame() {
    Runtime::Step(kFrameSeconds, &DrawUncounted);
    const LocksUncounted driver;
    Window::Finish();
}

void SetUp(const Case& measured, const std::string& dataFolder) {
    if (measured.ads) setenv("ADS_STAND_IN", measured.ads, 1);
    Resources::Mount(fs::read_symlink("/proc/self/exe").parent_path() / "bench-content");
    const std::string_view first = measured.from.empty() ? measured.scene : measured.from;
    app::SetUpGame({.dataFolder = dataFolder, .scene = std::string(first), .seed = 1}, device::Occasion::Rehearsal);
}

void Launch(const Case& measured, const std::string& dataFolder) {
    SetUp(measured, dataFolder);
    app::StartGame();
    RunFrame();
}

void AwaitScene(std::string_view scene) {
    for (int frame = 0; Stage::Active()->Name() != scene || app::IsSwitchingScenes(); ++frame) {
        if (frame == kMostLoadingFrames) throw std::runtime_error(fmt::format("{} never showed", scene));
        Runtime::Step(kFrameSeconds);
    }
    RunFrame();
}

Figures Measure(const Case& measured, const std::string& dataFolder) {
    Figures figures{.firstFrameMs = MillisecondsOf([&] { Launch(measured, dataFolder); })};
    if (!measured.from.empty()) AwaitScene(measured.from);
    Play(measured.script);
    figures.loadMs = MillisecondsOf([&] { AwaitScene(measured.scene); });
    // A game starts its ads service once, 5 s in; started here, that one-off is not taken for the cost of a frame.
    MOX::AdsManager::CreateManager();
    const EachFrame eachFrame = measured.stage ? measured.stage() : [](int) {};
    for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
        const std::uint64_t allocationsBefore = AllocationsSoFar(), locksBefore = LocksSoFar();
        const double frameMs = MillisecondsOf([&] {
            eachFrame(frame);
            RunFrame();
        });
        if (frame < kWarmUpFrames) continue;
        const DrawStatistics drawn = Window::Statistics();
        figures.allocations += AllocationsSoFar() - allocationsBefore;
        figures.locks += LocksSoFar() - locksBefore;
        figures.frameMs.push_back(frameMs);
        figures.cpuMs.push_back(frameMs - drawn.driverSeconds * 1000);
        figures.drawCalls = std::max(figures.drawCalls, drawn.drawCalls);
        figures.textureBytes = std::max(figures.textureBytes, drawn.textureBytes);
    }
    return figures;
}

void Print(std::string_view name, const Figures& figures) {
    if (name == kQuad.name) return fmt::print("quad_ms={:.3f}\n", Percentile(figures.frameMs, 50));
    fmt::print("{}.cpu_ms={:.3f}\n", name, Percentile(figures.cpuMs, 50));
    fmt::print("{}.cpu_p99_ms={:.3f}\n", name, Percentile(figures.cpuMs, 99));
    fmt::print("{}.frame_ms={:.3f}\n", name, Percentile(figures.frameMs, 50));
    fmt::print("{}.draw_calls={}\n", name, figures.drawCalls);
    fmt::print("{}.texture_mb={:.1f}\n", name, double(figures.textureBytes) / (1024 * 1024));
    fmt::print("{}.first_frame_ms={:.1f}\n", name, figures.firstFrameMs);
    fmt::print("{}.load_ms={:.1f}\n", name, figures.loadMs);
    fmt::print("{}.allocations={}\n", name, figures.allocations);
    fmt::print("{}.locks={}\n", name, figures.locks);
}

double PeakResidentMegabytes(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_maxrss) / 1024;
}

/// False when the game threw: its figures would be those of a frame cut short.
bool Run(const Case& measured) {
    std::string dataFolder = fs::temp_directory_path() / "hair-salon-bench-XXXXXX";
    if (!mkdtemp(dataFolder.data())) return false;
    bool threw = false;
    Log::Written() += [&threw](LogLevel level, std::string_view) { threw |= level == LogLevel::Exception; };
    Guard(measured.name, [&] {
        if (!measured.measure) return Print(measured.name, Measure(measured, dataFolder));
        SetUp(measured, dataFolder);
        measured.measure();
    });
    Runtime::Quit();
    Window::Close();
    fs::remove_all(dataFolder);
    if (measured.name != kQuad.name)
        fmt::print("{}.peak_rss_mb={:.1f}\n", measured.name, PeakResidentMegabytes(RUSAGE_SELF));
    return !threw;
}

/// The game keeps its state for the life of the process, so each case gets one of its own.
bool RunApart(const Case& measured) {
    const pid_t child = fork();
    if (child == 0) std::exit(Run(measured) ? 0 : 1);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

const Case* Find(std::string_view name) {
    const auto found =
        std::find_if(Cases().begin(), Cases().end(), [&](const Case& each) { return each.name == name; });
    return found == Cases().end() ? nullptr : &*found;
}

} // namespace
} // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    std::vector<Case> chosen{kQuad};
    for (const std::string_view name : std::span(argv + 1, argv + argc)) {
        if (!Find(name)) {
            fmt::print(stderr, "There is no case {}.\nusage: bench [CASE...]\n", name);
            return 2;
        }
        chosen.push_back(*Find(name));
    }
    if (argc == 1) chosen.insert(chosen.end(), Cases().begin(), Cases().end());
    const bool ran = std::all_of(chosen.begin(), chosen.end(), RunApart);
    fmt::print("peak_rss_mb={:.1f}\n", PeakResidentMegabytes(RUSAGE_CHILDREN));
    return ran ? 0 : 1;
}
