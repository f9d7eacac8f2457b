#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "framework/ui/warning_panel.h"

namespace MOX {

/// Waits, a step a frame, until the network may be used, showing why it waits: no network at all, or mobile data
/// while the player wants Wi-Fi only. A loading routine awaits it in its own place.
class WaitAllowInternet : public std::enable_shared_from_this<WaitAllowInternet> {
public:
    using Predicate = std::function<bool()>;
    /// Matches no reachability: not yet known.
    static constexpr std::uint8_t kUnknown = 255;

    /// Lasts until the application ends; never stored.
    static inline bool isUseWiFiOnly = false;

    explicit WaitAllowInternet(Predicate IsStillWaitReachable = {}, Predicate isDisplayDialog = {})
        : IsStillWaitReachable(std::move(IsStillWaitReachable)), isDisplayDialog(std::move(isDisplayDialog)) {}

    /// One frame's step; false once the wait is over.
    bool Step();
    /// The first step runs at once.
    Wait ToWait();

    bool dialogVisible() const { return _dialogVisible; }
    std::uint8_t currentReachability() const { return _currentReachability; }

    static std::string LangTextWaitNetworcConnection();

    Predicate IsStillWaitReachable, isDisplayDialog;
    Ref<WarningPanel> panel;

private:
    void CloseNotice();
    void ShowNotice(bool onMobileData);

    bool _dialogVisible = false;
    std::uint8_t _currentReachability = kUnknown;
};

/// The setting and the waits of `WaitAllowInternet`.
class NetworkReachabilityHandler {
public:
    static bool isUseWiFiOnly() { return WaitAllowInternet::isUseWiFiOnly; }
    static void isUseWiFiOnly(bool value) { WaitAllowInternet::isUseWiFiOnly = value; }

    static std::shared_ptr<WaitAllowInternet> WaitAllowLoading() { return std::make_shared<WaitAllowInternet>(); }
    static std::shared_ptr<WaitAllowInternet> WaitAllowLoading(WaitAllowInternet::Predicate IsStillWaitReachable,
                                                               WaitAllowInternet::Predicate isDisplayDialog) {
        return std::make_shared<WaitAllowInternet>(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
    }
    static std::string LangTextWaitNetworcConnection() { return WaitAllowInternet::LangTextWaitNetworcConnection(); }
};

} // namespace MOX
