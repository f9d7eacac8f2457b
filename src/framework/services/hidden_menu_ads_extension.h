#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/services/ads_manager.h"
#include "framework/ui/canvas_constructor.h"

namespace MOX::ADS {

/// The ads part of the testers' menu: a line of the ads service's facts, its debug switch, and a block of test rows
/// that show each kind of ad and move the banner. While the block is open, interstitials may follow each other.
class HiddenMenuAdsExtension : public CanvasConstructor, public Tracked {
public:
    /// The test row of one kind of ad: what the service last said of its loading, of its showing, and of its network.
    class AdFormat : public Tracked {
    public:
        explicit AdFormat(AdKind kind) : type(kind) {}

        AdKind type;
        bool completeCalled = false;
        Ref<Text> adStatus;
        Ref<InputField> lastAdNetwork;
        Ref<Text> adReadyInfo;

        void UpdateLastNetwork(const std::string& network);
        void OnLoaded();
        void OnLoadFailed(const std::string& message);
        void OnLoadFailed(device::ads::AdError error);
        void OnShown();
        void OnShown(const device::ads::AdMetaData& data);
        void OnShowFailed(const std::string& error);
        void OnClick();
        void OnCompleted();
        void OnClosed();
    };

    /// The panel of the open menu, or none.
    static inline std::unique_ptr<HiddenMenuAdsExtension> instance;

    Ref<UiRect> contentRect;
    std::shared_ptr<device::ads::MediationManager> adManager;
    Ref<Toggle> bannerDownToggle;
    std::array<std::unique_ptr<AdFormat>, 3> adFormats;
    /// The service's interval between interstitials, kept while the panel holds it at 0.
    float interstiitalInterval = 0;

    HiddenMenuAdsExtension();

    /// Marks the four functions below as the menu's extensions.
    static void MarkHiddenMenuExtensions();

    static void AddAdsInfo(std::string& builder);
    static void AddDebugModeToggle(const Ref<UiRect>& row);
    static float OnCreateMenu(const Ref<UiRect>& content, float contentHeight);
    static void OnClosedMenu();

private:
    AdFormat& Row(AdKind kind) { return *adFormats.at(std::size_t(kind)); }

    void MakeRoomForBanner() const;
    float CreateFormatScope(AdKind kind, const Ref<UiRect>& content, float y);
    float CreateBannerPlacement(const Ref<UiRect>& content, float y);
    float CreateServiceScreens(const Ref<UiRect>& content, float y);
    void Subscribe();
    void Unsubscribe();
    void Hook(bool on);

    void ShowTestInterstitial();
    void ShowTestRewarded();
    void InterstitialClosedOnce();
    void RewardedClosedOnce();
    void SwitchBanner(ChangeToggle& toggle, bool on);
    void SwitchBannerSide(ChangeToggle& toggle, bool bottom);
    void PlaceBanner(int column);
};

} // namespace MOX::ADS
