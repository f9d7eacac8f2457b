// Frames pass in real time here, so that the download and the threads that unpack it work as they do in the game.
//
//   bundles.mb                  the size of the bundle of sounds of no language, the largest that the game has
//   bundles.connect_frame_ms    the longest frame before the first byte comes, while the secure connection is made
//   bundles.frames              frames from the first byte until its sounds are all taken
//   bundles.frame_ms            the longest of those frames (no frame is drawn here)
//   bundles.frame_median_ms     their median
//   bundles.frame_budget_share  the longest of them as a share of the 4 ms that a download may take of a frame

#include "bundles.h"

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "app/game.h"
#include "engine/core/files.h"
#include "engine/net/network.h"
#include "engine/runtime/runtime.h"
#include "framework/bundles/load_asset_bundle.h"
#include "framework/localization/localization_bundles.h"
#include "framework/scenes/scene_loader_base.h"
#include "support/test_server.h"

namespace bench {

using namespace MOX;

namespace {

constexpr std::chrono::duration<double> kFrame{1.0 / 60};
constexpr double kBudgetMs = 4;
constexpr int kMostFrames = 1800;
/// After the bundle has come, for its sounds to be taken.
constexpr int kTakingFrames = 30;

double Frame() {
    const auto start = std::chrono::steady_clock::now();
    Runtime::Step(kFrame.count());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::this_thread::sleep_for(kFrame);
    return ms;
}

} // namespace

void MeasureBundles() {
    app::StartGame();
    for (int frame = 0; frame == 0 || app::IsSwitchingScenes(); ++frame) {
        if (frame == kMostFrames) throw std::runtime_error("The game never started");
        Runtime::Step(kFrame.count());
    }
    const std::filesystem::path packed = std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                         "content/bundles/AndroidBundles/nonlanguage.locale";
    const std::string bytes = ReadFile(packed.string());
    TestServer server;
    server.Serve("/nonlanguage.locale", {bytes});
    // As in the game: frames are paced here, so none need wait for the network.
    Network::Current().loopbackOnly = false;

    auto load = std::make_shared<LoadAssetBundle>(server.Url("/nonlanguage.locale"));
    auto arrived = std::make_shared<BundleRef>();
    load->OnComplete(Handler<BundleRef>([arrived](BundleRef bundle) {
        *arrived = bundle;
        Localization::LocalizationBundles::LoadAudioAsync(false, {}).Load(bundle);
    }));
    std::multiset<double> connecting, ms;
    load->LoadAsync();
    for (int frame = 0; !*arrived; ++frame) {
        if (frame == kMostFrames) throw std::runtime_error("The bundle never came");
        const bool started = load->load_operation && load->load_operation->DownloadedBytes() > 0;
        (started ? ms : connecting).insert(Frame());
    }
    for (int frame = 0; frame < kTakingFrames; ++frame) ms.insert(Frame());
    if ((*arrived)->ClipNames().empty()) throw std::runtime_error("The bundle holds no sounds");

    fmt::print("bundles.mb={:.1f}\n", double(bytes.size()) / 1e6);
    fmt::print("bundles.connect_frame_ms={:.3f}\n", connecting.empty() ? 0 : *connecting.rbegin());
    fmt::print("bundles.frames={}\n", ms.size());
    fmt::print("bundles.frame_ms={:.3f}\n", *ms.rbegin());
    fmt::print("bundles.frame_median_ms={:.3f}\n", *std::next(ms.begin(), std::ssize(ms) / 2));
    fmt::print("bundles.frame_budget_share={:.2f}\n", *ms.rbegin() / kBudgetMs);
}

} // namespace bench
