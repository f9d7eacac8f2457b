// The testers' side of the ads stand-in.

#include "device/ads_tester_tools.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/names.h"

namespace device::ads {

using namespace engine;

namespace {

constexpr std::array kKinds{AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded};

// A banner's readiness is asked of its view, and a null view counts as not ready. The cast is
// needed because GetCachedBannerView is not const, while IsReadyAd is.
bool IsReady(const MediationManager& manager, AdKind kind) {
    if (kind != AdKind::Banner) return manager.IsReadyAd(kind);
    const auto banner = const_cast<MediationManager&>(manager).GetCachedBannerView(BannerSize::Standard);
    return banner && banner->isReady();
}

std::string Named(auto value) { return std::string(EnumName(value)); }

} // namespace

std::string AdsTesterTools::ServiceName() { return "Ads stand-in"; }
std::string AdsTesterTools::Version() { return "1.0.0"; }

// Index 0 also gives null until a manager has been initialised, so callers must test the result
// for every index.
std::shared_ptr<MediationManager> AdsTesterTools::ManagerAt(int index) {
    // The stand-in makes one manager, whatever the preset counts.
    return index == 0 ? ManagerBuilder::Default() : nullptr;
}

std::string AdsTesterTools::ErrorMessage(AdError error) {
    switch (error) {
    case AdError::NoConnection: return "No internet connection";
    case AdError::NoFill: return "No ad to show";
    case AdError::Internal: return "Internal error";
    }
    // Reached only by a value outside the three enumerators, since each case above returns.
    return Named(error);
}

void AdsTesterTools::OpenMediationDebugger(const MediationManager& manager) {
    std::string line = "Mediation debugger of " + ServiceName() + ":";
    for (const AdKind kind : kKinds) line += " " + Named(kind) + (IsReady(manager, kind) ? " ready;" : " not ready;");
    const auto banner = const_cast<MediationManager&>(manager).GetCachedBannerView(BannerSize::Standard);
    if (banner) line += " banner at " + Named(banner->position()) + ";";
    // The cast drops the fraction, so an interval of 30.5 is logged as 30 s.
    line += " interstitial interval " + std::to_string(int(AdsSettings::interstitialInterval())) + " s";
    Log::Info(line);
}

void AdsTesterTools::ValidateIntegration() {
    // These figures come from the preset, not from what WithEnabledAdTypes was given on a builder.
    // The untouched preset logs formats 7, which is 1 + 2 + 4: banner, interstitial and rewarded
    // together.
    const ManagerBuilder::Preset& preset = ManagerBuilder::preset();
    std::string line = "Integration check of " + ServiceName() + " " + Version() + ": formats " +
                       std::to_string(preset.defaultFormats) + ", managers " + std::to_string(preset.managersCount) +
                       ", audience " + Named(AdsSettings::taggedAudience()) + ", consent " +
                       Named(AdsSettings::userConsent()) + "; ";
    line += ManagerBuilder::Default() ? "manager made, nothing missing" : "no manager made yet";
    Log::Info(line);
}

} // namespace device::ads
