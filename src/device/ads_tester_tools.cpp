// The testers' side of the ads stand-in. The stand-in's manager has no loading events of its own, so its status
// events come from watching its readiness once a frame; a port raises them from the vendor's callbacks instead.

#include "device/ads_tester_tools.h"

#include <array>
#include <optional>

#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/runtime/runtime.h"

namespace device::ads {

using namespace engine;

namespace {

constexpr std::array kKinds{AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded};

struct Watch {
    std::optional<bool> debugMode;
    AdStatusEvents events;
    /// The manager watched, and what it last said of each kind.
    const MediationManager* manager = nullptr;
    std::array<bool, kKinds.size()> ready{};
    bool hooked = false;
};

Watch& State() { return Lasting<Watch>(); }

bool IsReady(const MediationManager& manager, AdKind kind) {
    if (kind != AdKind::Banner) return manager.IsReadyAd(kind);
    const auto banner = const_cast<MediationManager&>(manager).GetCachedBannerView(BannerSize::Standard);
    return banner && banner->isReady();
}

void WatchReadiness() {
    Watch& watch = State();
    const std::shared_ptr<MediationManager> manager = ManagerBuilder::Default();
    if (!manager) return;
    if (manager.get() != watch.manager) {
        watch.manager = manager.get();
        watch.ready = {};
    }
    for (const AdKind kind : kKinds) {
        const bool now = IsReady(*manager, kind);
        bool& was = watch.ready.at(std::size_t(kind));
        if (now && !was) watch.events.OnAdLoaded(kind);
        was = now;
    }
}

std::string Named(auto value) { return std::string(EnumName(value)); }

} // namespace

std::string AdsTesterTools::ServiceName() { return "Ads stand-in"; }
std::string AdsTesterTools::Version() { return "1.0.0"; }

bool AdsTesterTools::debugMode() { return State().debugMode.value_or(AdsSettings::debugMode()); }
void AdsTesterTools::debugMode(bool on) { State().debugMode = on; }

std::shared_ptr<MediationManager> AdsTesterTools::ManagerAt(int index) {
    // The stand-in makes one manager, whatever the preset counts.
    return index == 0 ? ManagerBuilder::Default() : nullptr;
}

AdStatusEvents& AdsTesterTools::StatusOf(const MediationManager& /*manager*/) {
    Watch& watch = State();
    if (!std::exchange(watch.hooked, true)) Runtime::FrameBegins() += &WatchReadiness;
    return watch.events;
}

std::string AdsTesterTools::ErrorMessage(AdError error) {
    switch (error) {
    case AdError::NoConnection: return "No internet connection";
    case AdError::NoFill: return "No ad to show";
    case AdError::Internal: return "Internal error";
    }
    return Named(error);
}

void AdsTesterTools::OpenMediationDebugger(const MediationManager& manager) {
    std::string line = "Mediation debugger of " + ServiceName() + ":";
    for (const AdKind kind : kKinds) line += " " + Named(kind) + (IsReady(manager, kind) ? " ready;" : " not ready;");
    const auto banner = const_cast<MediationManager&>(manager).GetCachedBannerView(BannerSize::Standard);
    if (banner) line += " banner at " + Named(banner->position()) + ";";
    line += " interstitial interval " + std::to_string(int(AdsSettings::interstitialInterval())) + " s";
    Log::Info(line);
}

void AdsTesterTools::ValidateIntegration() {
    const ManagerBuilder::Preset& preset = ManagerBuilder::preset();
    std::string line = "Integration check of " + ServiceName() + " " + Version() + ": formats " +
                       std::to_string(preset.defaultFormats) + ", managers " + std::to_string(preset.managersCount) +
                       ", audience " + Named(AdsSettings::taggedAudience()) + ", consent " +
                       Named(AdsSettings::userConsent()) + "; ";
    line += ManagerBuilder::Default() ? "manager made, nothing missing" : "no manager made yet";
    Log::Info(line);
}

} // namespace device::ads
