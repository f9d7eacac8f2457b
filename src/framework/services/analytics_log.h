#pragma once

#include <string>

#include "device/analytics_stand_in.h"
#include "framework/core/analytics_manager.h"

namespace MOX::AnalyticsLog {

/// Hands every analytics event on to the engine's own analytics service.
class AnalyticsEngineLog {
public:
    /// A start-up hook, before the first scene. Subscribing again leaves one subscription.
    static void Subscrbe();
    /// An event that cannot be shaped is reported and dropped.
    static void Log(const std::string& event, const AnalyticsFields* fields);
};

/// Hands every analytics event on to the cloud vendor's analytics service, and sends screen views from only a
/// share of the devices, as a remote setting asks.
class AnalyticsSdkLog {
public:
    /// The remote setting's key; its first letter is the Cyrillic capital Es.
    static constexpr std::string_view kCuttingScreenViewKey = "СuttingScreenViewEvent";
    static constexpr std::string_view kScreenClass = "game.scene";
    /// In characters, counted in 16-bit units as the analytics front counts names.
    static constexpr std::size_t kNameLimit = 40, kTextLimit = 100;

    static inline int screenViewReduceFactor = 10;
    static inline bool collectScreenView = true;

    /// A start-up hook, after the first scene.
    static void Subscribe();
    /// Draws anew whether this device sends screen views: one chance in the remote value.
    static void RefreshCollectScreenViewEvent();
    /// An event that cannot be shaped is written to the log and dropped.
    static void Log(const std::string& event, const AnalyticsFields* fields);
    /// Throws `std::out_of_range` for a 64-bit whole number that 32 bits cannot hold.
    static device::AnalyticsSdk::Parameter GetParameter(const std::string& key, const AnalyticsValue& value);
};

} // namespace MOX::AnalyticsLog
