#pragma once

#include <memory>
#include <string>

#include "device/ads_sdk.h"

namespace device::ads {

/// What a mediation manager tells of its loading and of taps on its ads, beside its show events.
struct AdStatusEvents {
    engine::Event<AdKind> OnAdLoaded;
    engine::Event<AdKind, const std::string&> OnAdFailedToLoad;
    engine::Event<AdKind> OnAdClicked;
};

/// What the ads service offers its testers: its name and version, its debug mode, the status events of a manager,
/// and its own two screens, the mediation debugger and the integration check.
class AdsTesterTools {
public:
    static std::string ServiceName();
    static std::string Version();

    static bool debugMode();
    static void debugMode(bool on);

    /// The manager made for that index of the preset; none where the service has not made it.
    static std::shared_ptr<MediationManager> ManagerAt(int index);
    static AdStatusEvents& StatusOf(const MediationManager& manager);
    /// The service's words for a banner's failure.
    static std::string ErrorMessage(AdError error);

    /// The state of each kind of ad of the manager, and the network behind it.
    static void OpenMediationDebugger(const MediationManager& manager);
    /// Whether the service's settings and the networks it needs are all there.
    static void ValidateIntegration();
};

} // namespace device::ads
