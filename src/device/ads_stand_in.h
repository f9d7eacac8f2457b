#pragma once

#include <optional>
#include <string_view>

#include "device/ads_sdk.h"

namespace device::ads {

/// The switches of the stand-in for the ads service, for tests and playtests. Its ads are cards of our own drawing:
/// a banner strip, an interstitial card whose close button comes after a moment, and a rewarded "video" of a few
/// seconds that can be left early. Loading takes a while and fails without a network. Time runs only while frames
/// run, so an ad waits while the game is in the background. While a full-screen ad is on screen the back key is
/// its own, as on a phone: it works as the close button, and the game does not hear it.
class AdsStandIn {
public:
    /// How the next `ManagerBuilder::Initialize` ends.
    enum class Creation { Works, Unsupported, Throws };

    struct Timing {
        float loading = 1.5f;
        /// Before a failed load is tried again.
        float retry = 4;
        float closeButtonDelay = 1.5f;
        float videoLength = 5;
    };

    static void Play(Creation creation);
    /// Switches given as "off,interval=10,loading=0.5,video=3,close=1", as the environment's ADS_STAND_IN does at
    /// start: "off" means that no ad is ever filled, "on" undoes it; the others are in seconds.
    static void Configure(std::string_view switches);
    static Timing& timing();
    /// The next load of that kind fails, once.
    static void FailNextLoad(AdKind kind);
    /// The next show of that kind fails, once.
    static void FailNextShow(AdKind kind);

    /// The full-screen ad on screen, if any.
    static std::optional<AdKind> Showing();
    static bool CloseButtonShown();
    /// The share of the rewarded video played, 0 to 1.
    static float VideoProgress();
    /// The close button: does nothing while it is not shown.
    static void Close();
    /// Whether the banner strip is on screen.
    static bool BannerShown();
    static int Shows(AdKind kind);
    /// What the game has set as the networks' extras, in order.
    static const std::vector<std::pair<std::string, std::string>>& Extras();

    /// Forgets the manager and every switch, as at a fresh start.
    static void Reset();
};

} // namespace device::ads
