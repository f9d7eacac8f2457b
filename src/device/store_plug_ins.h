#pragma once

#include <cstdint>

#include "device/android_bridge.h"

namespace device {

/// The store's review flow and its update check, as the maker's two plug-ins offer them. The plug-ins answer their
/// listeners from a thread of their own. Here a stand-in plays both, on every platform, so that a port to a phone
/// replaces only the stand-in.
class StorePlugIns {
public:
    static constexpr std::string_view kReviewBridge = "com.dividurero.review.AppReviewBridge";
    static constexpr std::string_view kReviewListener = "com.dividurero.review.AppReviewListener";
    static constexpr std::string_view kUpdateBridge = "com.dividurero.appupdate.AppUpdateBridge";
    static constexpr std::string_view kUpdateListener = "com.dividurero.appupdate.AppUpdateListener";

    /// Its static "launch" takes a review listener. Empty when the plug-in is absent.
    static AndroidObject ReviewBridge();
    /// Its static "check" takes an update listener. Empty when the plug-in is absent.
    static AndroidObject UpdateBridge();

    // The stand-in.

    /// What "launch" does: the flow ends, no review is possible, the call throws, or there is no plug-in.
    enum class Review { Completes, Fails, Throws, Absent };
    /// What "check" does: no update, an update downloaded before the game goes on, the call throws, or no plug-in.
    enum class Update { None, Downloads, Throws, Absent };

    static void Install();
    static void Play(Review review);
    static void Play(Update update);
    /// The size of the download, and the pause between its reports of progress.
    static void SetDownload(std::int64_t totalBytes, int steps, int millisecondsPerStep);
    /// Waits until every answer under way has been given.
    static void Settle();
    /// How often "launch" and "check" have been called.
    static int Launches();
    static int Checks();
};

} // namespace device
