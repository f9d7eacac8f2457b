/*
 * Builds the ads block of the hidden menu and keeps its texts in step with ad events.
 * `MarkHiddenMenuExtensions` registers the static entry points; `OnCreateMenu` makes the single
 * panel, lays out its rows by a running `y`, and hooks them to the events last. From then on
 * `AdsManager` and the mediation manager call the `AdFormat` methods, which write the texts.
 * `OnClosedMenu` gives the interstitial interval back, unhooks the rows and destroys the panel.
 * The order matters in both, as hooking and unhooking go through the rows.
 */
#include "framework/services/hidden_menu_ads_extension.h"

#include <fmt/format.h>

#include "device/ads_tester_tools.h"
#include "framework/core/debug.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/enums.h"
#include "framework/core/hidden_menu_extension.h"

namespace MOX::ADS {

using device::ads::AdError;
using device::ads::AdMetaData;
using device::ads::AdsSettings;
using device::ads::AdsTesterTools;
using Utility::HiddenMenuExtension;
using Utility::HiddenMenuExtensions;
using Utility::HiddenMenuFunction;

namespace {

constexpr float kTitleHeight = 32, kRowHeight = 75, kTextHeight = 32, kFieldHeight = 32, kFieldStep = 42;
constexpr Color kFieldColor = Color::FromBytes(190, 200, 200);
/// The share of the screen that the banner's strip keeps free of the menu.
constexpr float kBannerRoom = 0.17f;
constexpr float kBannerRefreshDelay = 1;
// Adding this to a top position's number gives the bottom position in the same column, as 1
// becomes 4.
constexpr int kSideStep = 3;
constexpr Anchors kAcrossTop{{0, 1}, {1, 1}};

/// The ads line leads the build information; the test block comes after every other block.
constexpr int kInfoPriority = 100, kBlockPriority = -100;

// Utility and GUILine functions have the same shape, so the kind picks the variant's place.
template <HiddenMenuExtension Kind>
void Mark(int priority, std::string name, auto function) {
    // `Kind` is both part of the extension's key and the index into the variant, so the enum's
    // order must match the order of the alternatives in `HiddenMenuFunction`.
    HiddenMenuExtensions::Mark({Kind, priority}, "MOX.ADS.HiddenMenuAdsExtension", std::move(name),
                               HiddenMenuFunction(std::in_place_index<std::size_t(Kind)>, function));
}

bool IsBottom(BannerPosition position) { return int(position) >= int(BannerPosition::BottomCenter); }

Ref<Text> AddRowText(const Ref<UiRect>& row) {
    const Ref<Text> text = CanvasConstructor::AddText(row, Vec2(0), Vec2(1), kTextHeight);
    text->color = kWhite;
    text->style.maxSize = kTextHeight;
    return text;
}

} // namespace

void HiddenMenuAdsExtension::AdFormat::UpdateLastNetwork(const std::string& network) {
    const std::string kind = Utils::EnumText(type);
    lastAdNetwork->text = network.empty() ? "Last " + kind + " information not found" : "Last " + kind + ": " + network;
}

void HiddenMenuAdsExtension::AdFormat::OnLoaded() { adReadyInfo->text = "Ready"; }

void HiddenMenuAdsExtension::AdFormat::OnLoadFailed(const std::string& message) {
    adReadyInfo->text = "Failed: " + message;
}

// The banner view reports an error value, while the interstitial and rewarded events bring a text;
// this turns the first into the second.
void HiddenMenuAdsExtension::AdFormat::OnLoadFailed(AdError error) {
    OnLoadFailed(AdsTesterTools::ErrorMessage(error));
}

// Clears the mark of an earlier showing, so that its reward is not counted for this one.
void HiddenMenuAdsExtension::AdFormat::OnShown() {
    completeCalled = false;
    adStatus->text = "Visible";
}

void HiddenMenuAdsExtension::AdFormat::OnShown(const AdMetaData& data) {
    OnShown();
    std::string network = data.network;
    if (!data.creativeIdentifier.empty()) network += "(" + data.creativeIdentifier + ")";
    UpdateLastNetwork(network);
}

void HiddenMenuAdsExtension::AdFormat::OnShowFailed(const std::string& error) {
    adStatus->text = "Show failed: " + error;
}

void HiddenMenuAdsExtension::AdFormat::OnClick() { adStatus->text = "Clicked"; }

void HiddenMenuAdsExtension::AdFormat::OnCompleted() {
    completeCalled = true;
    adStatus->text = "Completed";
}

// A rewarded ad is judged by whether `OnCompleted` came since the last `OnShown`, so the
// completion has to arrive before the closing. For a banner, being hidden counts as completed.
void HiddenMenuAdsExtension::AdFormat::OnClosed() {
    if (type != AdKind::Rewarded)
        adStatus->text = "Completed";
    else
        adStatus->text = completeCalled ? "Reward received" : "Reward failed";
}

// The base object sits under a bare rectangle, outside any canvas: the rows themselves go into the menu's content.
HiddenMenuAdsExtension::HiddenMenuAdsExtension()
    : CanvasConstructor("Ads Manager", UiRect::On(SceneObject::Create("ads"))) {}

void HiddenMenuAdsExtension::MarkHiddenMenuExtensions() {
    Mark<HiddenMenuExtension::BuildInfo>(kInfoPriority, "AddAdsInfo", &AddAdsInfo);
    Mark<HiddenMenuExtension::Utility>(0, "AddDebugModeToggle", &AddDebugModeToggle);
    Mark<HiddenMenuExtension::GUIBlock>(kBlockPriority, "OnCreateMenu", &OnCreateMenu);
    Mark<HiddenMenuExtension::OnClosed>(0, "OnClosedMenu", &OnClosedMenu);
}

// Each piece after the first closes the bold tag that the one before left open, so a new fact must
// keep that pattern for the tags to stay paired.
void HiddenMenuAdsExtension::AddAdsInfo(std::string& builder) {
    builder += AdsTesterTools::ServiceName() + ": <b>" + AdsTesterTools::Version();
    builder += "</b>|Audience:<b>" + Utils::EnumText(AdsSettings::taggedAudience());
    builder += fmt::format("</b>|Inter delay:<b>{}", AdsSettings::interstitialInterval());
    builder += fmt::format("</b>|Banner refresh:<b>{}", AdsSettings::bannerRefreshInterval());
    builder += "</b>|Consent:<b>" + Utils::EnumText(AdsSettings::userConsent()) + "</b>\n";
}

void HiddenMenuAdsExtension::AddDebugModeToggle(const Ref<UiRect>& row) {
    AddToggle(row, "Debug Ads", AdsSettings::debugMode(), [](ChangeToggle&, bool on) {
        // The framework's own ads messages and the service's debug mode switch together, though
        // the toggle's starting state comes from the service alone.
        MOXDebugExtensions::SetEnabled(MOXDebug::ADS, on);
        AdsSettings::debugMode(on);
    });
}

// `contentHeight` is where the block starts and the returned height is where it ends, so that the
// menu can go on below it.
float HiddenMenuAdsExtension::OnCreateMenu(const Ref<UiRect>& content, float contentHeight) {
    // A panel left over from a menu that never closed would keep the interval at 0 for good.
    if (instance) OnClosedMenu();
    instance = std::make_unique<HiddenMenuAdsExtension>();
    HiddenMenuAdsExtension& panel = *instance;
    // May be empty: `Hook` then leaves out the manager's own events, and no row starts as ready.
    panel.adManager = device::ads::ManagerBuilder::Default();
    panel.contentRect = content;
    panel.MakeRoomForBanner();
    // Held at 0 before the rows ask, so that a loaded interstitial shows as ready at once.
    panel.interstiitalInterval = AdsSettings::interstitialInterval();
    // The old interval must be read before this, or 0 would be what closing puts back.
    AdsSettings::interstitialInterval(0);

    // `y` grows downwards by what each part takes. From 100 the title ends at 132, the
    // interstitial part at 249, the rewarded one at 366, the banner's with its extra row at 558,
    // and the service row at 633.
    float y = contentHeight;
    AddText("- - - ADS - - -", content, kTitleHeight, y)->color = kWhite;
    y += kTitleHeight;
    for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner})
        y = panel.CreateFormatScope(kind, content, y);
    y = panel.CreateServiceScreens(content, y);

    // Needs all three formats in place, as `Hook` dereferences each of them.
    panel.Subscribe();
    return y;
}

void HiddenMenuAdsExtension::OnClosedMenu() {
    if (!instance) return;
    AdsSettings::interstitialInterval(instance->interstiitalInterval);
    // Comes before the reset, since the handlers point at rows that the panel owns.
    instance->Unsubscribe();
    AdsManager::ResetLastInterstitialTime();
    // The menu returns to its scene without a fade, so nothing else would end the overrides set here.
    DelayedCallHandler::Invoke(nullptr, Action(&AdsManager::RefreshSmallBannerForCurrentScene), kBannerRefreshDelay,
                               /*realtime=*/false, /*undestroyable=*/true);
    instance.reset();
}

// Changes the height of the content's parent. For a bottom banner it spans 0.17 to 1 of the
// height, for a top one 0 to 0.83. Both edges are set each time, so changing sides gives the other
// strip back.
void HiddenMenuAdsExtension::MakeRoomForBanner() const {
    const Ref<SceneObject>& parent = contentRect->Self()->Parent();
    if (!parent) return;
    const Ref<UiRect> rect = UiRect::On(parent);
    Anchors anchors = rect->GetAnchors();
    const bool bottom = IsBottom(AdsManager::GetAdPos());
    anchors.min.y = bottom ? kBannerRoom : 0;
    anchors.max.y = bottom ? 1 : 1 - kBannerRoom;
    rect->SetAnchors(anchors);
}

float HiddenMenuAdsExtension::CreateFormatScope(AdKind kind, const Ref<UiRect>& content, float y) {
    const Ref<UiRect> row = AddHorizontal(content, kRowHeight, y);
    switch (kind) {
    case AdKind::Interstitial:
        AddButton(row, "Interstitial", {this, &HiddenMenuAdsExtension::ShowTestInterstitial});
        break;
    case AdKind::Rewarded: AddButton(row, "Rewarded", {this, &HiddenMenuAdsExtension::ShowTestRewarded}); break;
    case AdKind::Banner:
        AddToggle(row, "Banner", AdsManager::GetBannerVisible(), {this, &HiddenMenuAdsExtension::SwitchBanner});
        break;
    }
    // The kind's number is the index, here and in `Row`, so the kinds used must be numbered 0 to
    // 2; `at` throws for anything higher.
    auto& format = adFormats.at(std::size_t(kind));
    format = std::make_unique<AdFormat>(kind);
    format->adReadyInfo = AddRowText(row);
    format->adStatus = AddRowText(row);
    y += kRowHeight;

    if (kind == AdKind::Banner) y = CreateBannerPlacement(content, y);

    format->lastAdNetwork = AddInputField(content);
    const Ref<UiRect> field = UiRect::On(format->lastAdNetwork->Self());
    // With the pivot on the field's top edge and the anchors on the parent's top, `-y` puts the
    // field's upper edge `y` below that top.
    field->SetPivot({0.5f, 1});
    field->SetAnchors(kAcrossTop);
    field->SetAnchoredPosition({0, -y});
    field->SetSizeOffset({0, kFieldHeight});
    field->Self()->GetComponent<Image>()->color = kFieldColor;
    y += kFieldStep;

    // An ad loaded before the menu opened has already raised its event, so its state is asked for
    // here.
    if (adManager && AdsManager::IsAdReady(kind)) format->OnLoaded();
    format->UpdateLastNetwork(AdsManager::GetInfoLastActiveAd(kind));
    return y;
}

float HiddenMenuAdsExtension::CreateBannerPlacement(const Ref<UiRect>& content, float y) {
    const Ref<UiRect> row = AddHorizontal(content, kRowHeight, y);
    bannerDownToggle = AddToggle(row, "Ad Bot|Top", IsBottom(AdsManager::GetAdPos()),
                                 {this, &HiddenMenuAdsExtension::SwitchBannerSide});
    // Columns as the service numbers them: centre, left, right.
    AddButton(row, "Ad Left", {Owner(this), [this] { PlaceBanner(1); }});
    AddButton(row, "Ad Center", {Owner(this), [this] { PlaceBanner(0); }});
    AddButton(row, "Ad Right", {Owner(this), [this] { PlaceBanner(2); }});
    return y + kRowHeight;
}

float HiddenMenuAdsExtension::CreateServiceScreens(const Ref<UiRect>& content, float y) {
    const Ref<UiRect> row = AddHorizontal(content, kRowHeight, y);
    const int managers = device::ads::ManagerBuilder::preset().managersCount;
    for (int i = 0; i < managers; ++i)
        AddButton(row, "Open Debugger " + std::to_string(i), [i] {
            // The manager is looked up at the press, and nothing opens if there is none at that
            // index.
            if (const auto manager = AdsTesterTools::ManagerAt(i)) AdsTesterTools::OpenMediationDebugger(*manager);
        });
    AddButton(row, "ValidateAd", &AdsTesterTools::ValidateIntegration);
    return y + kRowHeight;
}

void HiddenMenuAdsExtension::Subscribe() { Hook(true); }
void HiddenMenuAdsExtension::Unsubscribe() { Hook(false); }

// One list for both ways, so that closing takes back exactly what opening gave.
void HiddenMenuAdsExtension::Hook(bool on) {
    // Closing builds the handlers anew, so they are named by object and method, which lets `-=`
    // match what `+=` added.
    const auto hook = [on](auto& event, auto handler) {
        if (on)
            event += handler;
        else
            event -= handler;
    };
    using Plain = void (AdFormat::*)();
    using WithMessage = void (AdFormat::*)(const std::string&);
    AdFormat& banner = Row(AdKind::Banner);
    AdFormat& interstitial = Row(AdKind::Interstitial);
    AdFormat& rewarded = Row(AdKind::Rewarded);

    hook(AdsManager::OnBannerShown(), Action(&banner, Plain(&AdFormat::OnShown)));
    hook(AdsManager::OnBannerHidden(), Action(&banner, &AdFormat::OnClosed));
    hook(AdsManager::OnInterstitialShown(), Action(&interstitial, Plain(&AdFormat::OnShown)));
    hook(AdsManager::OnInterstitialClosed(), Action(&interstitial, &AdFormat::OnClosed));
    hook(AdsManager::OnRewardedShown(), Action(&rewarded, Plain(&AdFormat::OnShown)));
    hook(AdsManager::OnRewardedComplete(), Action(&rewarded, &AdFormat::OnCompleted));
    hook(AdsManager::OnRewardedClosed(), Action(&rewarded, &AdFormat::OnClosed));
    if (!adManager) return;

    // The banner's loading is told by its cached view rather than by the manager, and there may be
    // no such view.
    if (const auto view = adManager->GetCachedBannerView(AdsManager::bannerSize)) {
        hook(view->OnLoaded, Action(&banner, &AdFormat::OnLoaded));
        hook(view->OnFailed,
             Handler<AdError>(&banner, static_cast<void (AdFormat::*)(AdError)>(&AdFormat::OnLoadFailed)));
        // `OnBannerShown` already sets "Visible"; the impression also carries the metadata from
        // which the row names its network and creative.
        hook(view->OnImpression, Handler<const AdMetaData&>(
                                     &banner, static_cast<void (AdFormat::*)(const AdMetaData&)>(&AdFormat::OnShown)));
    }
    hook(adManager->OnInterstitialAdFailedToShow, Handler<const std::string&>(&interstitial, &AdFormat::OnShowFailed));
    hook(adManager->OnInterstitialAdClicked, Action(&interstitial, &AdFormat::OnClick));
    hook(adManager->OnInterstitialAdLoaded, Action(&interstitial, &AdFormat::OnLoaded));
    hook(adManager->OnInterstitialAdFailedToLoad,
         Handler<const std::string&>(&interstitial, WithMessage(&AdFormat::OnLoadFailed)));
    hook(adManager->OnRewardedAdFailedToShow, Handler<const std::string&>(&rewarded, &AdFormat::OnShowFailed));
    hook(adManager->OnRewardedAdClicked, Action(&rewarded, &AdFormat::OnClick));
    hook(adManager->OnRewardedAdLoaded, Action(&rewarded, &AdFormat::OnLoaded));
    hook(adManager->OnRewardedAdFailedToLoad,
         Handler<const std::string&>(&rewarded, WithMessage(&AdFormat::OnLoadFailed)));
}

void HiddenMenuAdsExtension::ShowTestInterstitial() {
    baseObject->SetActive(false);
    // Hooked before the ad is asked for, so that a closing told during the call is not missed.
    AdsManager::OnInterstitialClosed() += Action(this, &HiddenMenuAdsExtension::InterstitialClosedOnce);
    AdsManager::ShowInterstitial();
}

void HiddenMenuAdsExtension::ShowTestRewarded() {
    baseObject->SetActive(false);
    AdsManager::OnRewardedClosed() += Action(this, &HiddenMenuAdsExtension::RewardedClosedOnce);
    AdsManager::ShowRewardedVideoAd();
}

void HiddenMenuAdsExtension::InterstitialClosedOnce() {
    baseObject->SetActive(true);
    // Takes itself off, so that it runs once for a showing and the next test does not add a second
    // copy.
    AdsManager::OnInterstitialClosed() -= Action(this, &HiddenMenuAdsExtension::InterstitialClosedOnce);
    // No metadata reaches this row when the ad is shown, as it does for the banner, so the network
    // is asked for after the closing.
    Row(AdKind::Interstitial).UpdateLastNetwork(AdsManager::GetInfoLastActiveAd(AdKind::Interstitial));
}

// Runs besides the row's own `OnClosed`, which writes the status; this one brings the base object
// back and updates the network.
void HiddenMenuAdsExtension::RewardedClosedOnce() {
    baseObject->SetActive(true);
    AdsManager::OnRewardedClosed() -= Action(this, &HiddenMenuAdsExtension::RewardedClosedOnce);
    Row(AdKind::Rewarded).UpdateLastNetwork(AdsManager::GetInfoLastActiveAd(AdKind::Rewarded));
}

void HiddenMenuAdsExtension::SwitchBanner(ChangeToggle& /*toggle*/, bool on) {
    if (on == AdsManager::GetBannerVisible()) return;
    if (on)
        AdsManager::ShowSmallBanner();
    else
        AdsManager::HideSmallBanner();
}

// The banner keeps its column and changes its side. A middle position counts as a bottom one, as it does for the
// room kept free above, and goes to the chosen side of its column.
void HiddenMenuAdsExtension::SwitchBannerSide(ChangeToggle& /*toggle*/, bool bottom) {
    const BannerPosition position = AdsManager::GetAdPos();
    if (IsBottom(position) == bottom) return;
    // The remainder is the column: bottom left, 4, gives 1 and so moves to 1 at the top, while top
    // right, 2, becomes 5 at the bottom.
    AdsManager::SetBannerPosition(BannerPosition(int(position) % kSideStep + (bottom ? kSideStep : 0)));
    // Reads the new position back from `AdsManager`, so it must follow the move.
    MakeRoomForBanner();
}

void HiddenMenuAdsExtension::PlaceBanner(int column) {
    // Without the toggle the side is the top. The right column with the bottom chosen is 2 + 3 =
    // 5.
    const bool bottom = bannerDownToggle && bannerDownToggle->IsOn();
    AdsManager::SetBannerPosition(BannerPosition(column + (bottom ? kSideStep : 0)));
}

} // namespace MOX::ADS
