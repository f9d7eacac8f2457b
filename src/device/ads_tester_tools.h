#pragma once

#include <memory>
#include <string>

#include "device/ads_sdk.h"

namespace device::ads {

/// What the ads service offers its testers: its name and version, the words for its errors, and its own two screens,
/// the mediation debugger and the integration check.
class AdsTesterTools {
public:
    static std::string ServiceName();
    static std::string Version();

    /// The manager made for that index of the preset; none where the service has not made it.
    static std::shared_ptr<MediationManager> ManagerAt(int index);
    /// The service's words for a failed load.
    static std::string ErrorMessage(AdError error);

    /// The state of each kind of ad of the manager, and the network behind it.
    static void OpenMediationDebugger(const MediationManager& manager);
    /// Whether the service's settings and the networks it needs are all there.
    static void ValidateIntegration();
};

} // namespace device::ads
