/*
 * Builds the ads block of the testers' menu over a simulated ads service and drives it by tapping
 * its labelled controls. A test normally starts the manager, opens the panel, taps, lets time pass
 * and closes the ad; the rows then show what the service's events made of it. Opening the panel
 * changes shared state, namely the interstitial interval, the banner and the view's anchors, and
 * OnClosedMenu has to give the interval and the banner back. The timing set in the fixture
 * explains nearly all the waits in the tests.
 */
#include "device/ads_stand_in.h"
#include "engine/core/screen.h"
#include "framework/core/debug.h"
#include "framework/core/enums.h"
#include "framework/core/hidden_menu_extension.h"
#include "framework/services/hidden_menu_ads_extension.h"
#include "framework/ui/panel_test.h"

namespace {

using ADS::HiddenMenuAdsExtension;
using device::ads::AdsSettings;
using device::ads::AdsStandIn;

/// The ads block built into a scrolling view, as the testers' menu builds it, on a phone screen.
class AdsPanelTest : public PanelTest {
protected:
    // The interval must differ from 0, which the panel sets while it is open, so that a restored
    // value can be recognised.
    static constexpr float kInterval = 30;

    AdsPanelTest() {
        PlayOn(device::Platform::Android);
        Screen::Resize(1280, 720);
        AdsStandIn::Configure("on");
        // The waits in the tests are these times plus a little: 1.2 s for a load, 1.1 s until an
        // ad can be closed, 3.2 s for a whole video, and 3.5 s for a retry with its load.
        AdsStandIn::timing() = {.loading = 1, .retry = 2, .closeButtonDelay = 1, .videoLength = 3};
        AdsSettings::interstitialInterval(kInterval);
        LoadScene("Camera: {Camera: {}}");
    }

    static void StartAds() {
        // Creating the manager starts the loads; 1.2 s is longer than the one-second loading, so
        // with a network the ads are ready on return.
        AdsManager::CreateManager();
        RunFor(1.2);
    }

    void OpenPanel() {
        const Ref<UiRect> canvas = CanvasConstructor::CreateSimpleCanvas();
        content = CanvasConstructor::AddRectView(canvas, 1000, view);
        // The block starts at height 40 and returns the height it has reached, so that the menu
        // can go on below it.
        height = HiddenMenuAdsExtension::OnCreateMenu(content, 40);
        Frames();
    }

    static HiddenMenuAdsExtension::AdFormat& Row(AdKind kind) {
        // The rows are found by the number of their AdKind, so their order must follow the enum.
        // The instance exists from OnCreateMenu to OnClosedMenu, and the helpers below may be
        // called only in between.
        return *HiddenMenuAdsExtension::instance->adFormats.at(std::size_t(kind));
    }
    static std::string Status(AdKind kind) { return Row(kind).adStatus->text; }
    static std::string ReadyInfo(AdKind kind) { return Row(kind).adReadyInfo->text; }
    static std::string Network(AdKind kind) { return Row(kind).lastAdNetwork->text; }

    /// The button or toggle of the panel with that label.
    Ref<SceneObject> Control(std::string_view label) const {
        // The label is a child of the control it names, so its parent is the thing to tap. The
        // first match wins, so labels must be unique in the panel.
        for (const Ref<Text>& text : content->Self()->GetComponentsInChildren<Text>())
            if (text->text == label) return text->Self()->Parent();
        // A mistyped or missing label ends the test here with its name, before anything is tapped.
        throw std::runtime_error("No control " + std::string(label));
    }
    void TapControl(std::string_view label) const { Tap(Control(label)); }

    /// Lets the service deliver what it posted.
    static void Deliver() { Frames(2); }

    Anchors ViewAnchors() const { return view->GetAnchors(); }

    // The controls are built into the content; the view around it is what shrinks to make room for
    // the banner.
    Ref<UiRect> content, view;
    float height = 0;
};

TEST_F(AdsPanelTest, TheRewardedRowTellsAVideoLeftEarlyFromOneWatchedToItsEnd) {
    StartAds();
    OpenPanel();
    EXPECT_EQ(ReadyInfo(AdKind::Rewarded), "Ready");

    TapControl("Rewarded");
    EXPECT_EQ(Status(AdKind::Rewarded), "Visible");
    // The menu hides itself while the ad is on the screen and comes back when the ad has closed.
    EXPECT_FALSE(HiddenMenuAdsExtension::instance->baseObject->IsActiveSelf());
    // One second is enough for the close button but not for the three-second video, so this
    // closing earns no reward.
    RunFor(1);
    AdsStandIn::Close();
    Deliver();
    EXPECT_EQ(Status(AdKind::Rewarded), "Reward failed");
    EXPECT_EQ(ReadyInfo(AdKind::Rewarded), "Ready");

    // The next video needs a second to load before the button can show it.
    RunFor(1.2);
    TapControl("Rewarded");
    RunFor(3.2);
    // The end of the video already reads as completed, but the reward is shown after the closing
    // has been delivered.
    EXPECT_EQ(Status(AdKind::Rewarded), "Completed");
    AdsStandIn::Close();
    Deliver();
    EXPECT_EQ(Status(AdKind::Rewarded), "Reward received");
    EXPECT_EQ(Network(AdKind::Rewarded), "Last Rewarded: Friends of the Salon(video)");
    EXPECT_TRUE(HiddenMenuAdsExtension::instance->baseObject->IsActiveSelf());

    TapControl("Open Debugger 0");
    EXPECT_TRUE(Logged("Mediation debugger of Ads stand-in: Banner ready; Interstitial ready; Rewarded"));
    TapControl("ValidateAd");
    EXPECT_TRUE(Logged("manager made, nothing missing"));
}

TEST_F(AdsPanelTest, InterstitialsFollowEachOtherWhileThePanelIsOpenAndWaitAFullIntervalAfter) {
    StartAds();
    OpenPanel();
    // The panel saves the interval of 30 and sets 0, which is why the second interstitial below
    // can follow at once.
    EXPECT_EQ(AdsSettings::interstitialInterval(), 0);
    EXPECT_EQ(ReadyInfo(AdKind::Interstitial), "Ready");

    TapControl("Interstitial");
    EXPECT_EQ(Status(AdKind::Interstitial), "Visible");
    RunFor(1.1);
    AdsStandIn::Close();
    Deliver();
    EXPECT_EQ(Status(AdKind::Interstitial), "Completed");
    EXPECT_EQ(Network(AdKind::Interstitial), "Last Interstitial: Friends of the Salon(card)");

    RunFor(1.2);
    TapControl("Interstitial");
    EXPECT_EQ(AdsStandIn::Showing(), AdKind::Interstitial) << "the second one is not held back";
    EXPECT_EQ(AdsStandIn::Shows(AdKind::Interstitial), 2);
    RunFor(1.1);
    AdsStandIn::Close();
    Deliver();
    // More than a whole interval passes with the panel still open. If it counted from the last ad,
    // the next one would be ready soon after the closing.
    RunFor(kInterval + 1);

    HiddenMenuAdsExtension::OnClosedMenu();
    EXPECT_FALSE(HiddenMenuAdsExtension::instance);
    EXPECT_EQ(AdsSettings::interstitialInterval(), kInterval);
    // Three seconds cover a load of one second, so a missing ad can be blamed on the interval of
    // 30 and not on loading.
    RunFor(3);
    EXPECT_FALSE(AdsManager::IsAdReady(AdKind::Interstitial)) << "the interval counts from the closing";
}

TEST_F(AdsPanelTest, TheMenuKeepsClearOfTheBannerAndClosingGivesTheBannerBackToTheScene) {
    StartAds();
    ASSERT_TRUE(AdsManager::GetBannerVisible());
    ASSERT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomCenter);
    OpenPanel();
    // A banner at the bottom takes 0.17 of the height away from the view's lower edge. At the top
    // the view ends at 1 - 0.17 = 0.83 instead.
    EXPECT_EQ(ViewAnchors().min.y, 0.17f);
    EXPECT_EQ(ViewAnchors().max.y, 1);
    EXPECT_TRUE(HiddenMenuAdsExtension::instance->bannerDownToggle->IsOn());

    // The banner was visible, so the tap hides it, and hiding counts as completed in its row.
    TapControl("Banner");
    EXPECT_FALSE(AdsManager::GetBannerVisible());
    EXPECT_EQ(Status(AdKind::Banner), "Completed");
    TapControl("Ad Bot|Top");
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopCenter);
    EXPECT_EQ(ViewAnchors().min.y, 0);
    EXPECT_EQ(ViewAnchors().max.y, 0.83f);
    // Row and column change independently: top centre goes to top right, then the other toggle
    // leads to bottom right, and the left one to bottom left.
    TapControl("Ad Right");
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopRight);
    TapControl("Ad Bot|Top");
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomRight) << "the column stays";
    TapControl("Ad Left");
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomLeft);

    HiddenMenuAdsExtension::OnClosedMenu();
    // The banner comes back about a second after the closing: not yet at 0.9 s, but by 1.1 s, and
    // at the scene's position, not the tester's last one.
    RunFor(0.9);
    EXPECT_FALSE(AdsManager::GetBannerVisible());
    RunFor(0.2);
    EXPECT_TRUE(AdsManager::GetBannerVisible());
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomCenter);
}

TEST_F(AdsPanelTest, AMiddleBannerMovesToTheTopOfItsColumn) {
    StartAds();
    // The panel has no middle row. It treats this banner as a bottom one, leaving 0.17 free below,
    // so the first tap on the toggle leads to the top.
    AdsManager::SetBannerPosition(BannerPosition::MiddleRight);
    OpenPanel();
    EXPECT_EQ(ViewAnchors().min.y, 0.17f);
    TapControl("Ad Bot|Top");
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopRight);
}

TEST_F(AdsPanelTest, WithoutANetworkTheRowsSayWhyAndBecomeReadyOnceItIsBack) {
    // The network goes before the manager starts, so even the first loads fail.
    device::Device::Described().network = Reachability::None;
    StartAds();
    OpenPanel();
    RunFor(3);
    for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded})
        EXPECT_EQ(ReadyInfo(kind), "Failed: No internet connection") << "the next try fails too";

    device::Device::Described().network = Reachability::WiFi;
    // Five seconds cover the longest wait for a retry, 2 s, and the load of 1 s after it.
    RunFor(5);
    for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded})
        EXPECT_EQ(ReadyInfo(kind), "Ready") << Utils::EnumText(kind);
}

TEST_F(AdsPanelTest, AFailedLoadShowsTheServicesWordsInItsRowUntilTheNextTryWorks) {
    // The failures are set up before the manager exists, because its creation starts the loads
    // that should fail.
    AdsStandIn::FailNextLoad(AdKind::Interstitial);
    AdsStandIn::FailNextLoad(AdKind::Rewarded);
    AdsManager::CreateManager();
    // The panel opens before the loads end, so the rows are there to hear of the failures.
    OpenPanel();
    RunFor(1.2);
    EXPECT_EQ(ReadyInfo(AdKind::Interstitial), "Failed: No ad to show");
    EXPECT_EQ(ReadyInfo(AdKind::Rewarded), "Failed: No ad to show");
    EXPECT_EQ(ReadyInfo(AdKind::Banner), "Ready");

    // Two seconds until the retry and one for the load make 3, so 3.5 is enough.
    RunFor(3.5);
    EXPECT_EQ(ReadyInfo(AdKind::Interstitial), "Ready");
    EXPECT_EQ(ReadyInfo(AdKind::Rewarded), "Ready");

    // A tap on the ad is the service's to tell.
    HiddenMenuAdsExtension::instance->adManager->OnRewardedAdClicked();
    EXPECT_EQ(Status(AdKind::Rewarded), "Clicked");
    // The click belongs to one row and must not show up in another.
    EXPECT_EQ(Status(AdKind::Interstitial), "");
}

TEST_F(AdsPanelTest, WithoutAManagerOrAStoredNetworkThePanelStillBuildsAndSaysSo) {
    OpenPanel();
    for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
        EXPECT_EQ(Network(kind), "Last " + Utils::EnumText(kind) + " information not found");
        EXPECT_EQ(ReadyInfo(kind), "");
    }
    // The starting 40, a line of 32, three rows of 75 + 42 and two more of 75 make 573.
    EXPECT_EQ(height, 40 + 32 + 3 * (75 + 42) + 75 + 75);
    TapControl("Open Debugger 0");
    // Without a manager the button does nothing that reaches the service's log.
    EXPECT_FALSE(Logged("Mediation debugger of"));
    TapControl("Rewarded");
    Frames();
    EXPECT_TRUE(TakeError("Show Rewarded failed: Ads Manager bridge not created"));
    // A failed show must still end in a status, or the row would look as if the video were
    // running.
    EXPECT_EQ(Status(AdKind::Rewarded), "Reward failed");

    // A second build without a close keeps the interval that the first one saved.
    OpenPanel();
    HiddenMenuAdsExtension::OnClosedMenu();
    // The second build found the interval at 0, set by the first; had it saved that, the closing
    // would give back 0 instead of 30.
    EXPECT_EQ(AdsSettings::interstitialInterval(), kInterval);
}

TEST_F(AdsPanelTest, TheInfoLineAndTheDebugSwitchSpeakForTheService) {
    std::string info;
    HiddenMenuAdsExtension::AddAdsInfo(info);
    EXPECT_EQ(info, "Ads stand-in: <b>1.0.0</b>|Audience:<b>Children</b>|Inter delay:<b>30</b>|Banner "
                    "refresh:<b>30</b>|Consent:<b>Undefined</b>\n");

    const Ref<UiRect> row = CanvasConstructor::AddHorizontal(CanvasConstructor::CreateSimpleCanvas(), 70, 0);
    HiddenMenuAdsExtension::AddDebugModeToggle(row);
    Frames();
    const Ref<Toggle> toggle = row->Self()->GetComponentInChildren<Toggle>();
    EXPECT_FALSE(toggle->IsOn());
    Tap(toggle);
    EXPECT_TRUE(MOXDebugExtensions::IsEnabled(MOXDebug::ADS));
    EXPECT_TRUE(AdsSettings::debugMode());
    // This turns off the framework's switch alone. The service keeps its debug mode, and
    // AwakeManager copies it back.
    MOXDebugExtensions::SetEnabled(MOXDebug::ADS, false);
    AdsManager::AwakeManager();
    EXPECT_TRUE(MOXDebugExtensions::IsEnabled(MOXDebug::ADS)) << "the manager starts with the service's mode";
    Tap(toggle);
    EXPECT_FALSE(MOXDebugExtensions::IsEnabled(MOXDebug::ADS));
    EXPECT_FALSE(AdsSettings::debugMode());

    std::vector<std::pair<std::string, int>> marked;
    // The registry holds the entries of other extensions too, so they are filtered by owner. They
    // are compared in the order in which it lists them, which is not the order of priority.
    for (const Utility::HiddenMenuEntry& entry : Utility::HiddenMenuExtensions::Marked())
        if (entry.owner == "MOX.ADS.HiddenMenuAdsExtension") marked.emplace_back(entry.name, entry.attribute.priority);
    using Marked = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(marked,
              (Marked{{"AddAdsInfo", 100}, {"AddDebugModeToggle", 0}, {"OnCreateMenu", -100}, {"OnClosedMenu", 0}}));
}

} // namespace
