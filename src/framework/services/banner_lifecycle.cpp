/*
 * Decides when and where the small banner is on screen, and tells components which area it takes.
 * Scene refreshes, fades and forced calls end in ShowInternal or HideInternal. ShowInternal only
 * enters the lifecycle among the ordered views; the banner itself is switched on when
 * OnVisibilityChanged reports that no higher view covers it. Overrides set by Show, Hide and
 * SetPositionInternal last until the next fade begins or the scene is refreshed. BannerListener
 * works apart from this: it follows the events of AdsManager and passes on size and anchor, from
 * which the collider builds its box.
 */
#include "framework/services/banner_lifecycle.h"

#include <limits>

#include "device/device.h"
#include "engine/core/screen.h"
#include "framework/core/debug.h"
#include "framework/core/editor_bridge.h"
#include "framework/core/enums.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/get_screen.h"

namespace MOX::ADS::Core {

namespace {

// In this scene the banner stays hidden whatever IsVisibleOnScene answers; only a forced Show gets
// past it.
constexpr std::string_view kZeroScene = "InitScene";

void Info(std::string_view line) { MOXDebugExtensions::Log(MOXDebug::ADS, line); }

} // namespace

// Needs an object that a shared_ptr already owns, because of shared_from_this, so Make calls it
// after construction and not from a constructor.
void BaseBannerLifecycle::TakeOver(const std::shared_ptr<BaseBannerLifecycle>& predecessor) {
    positionByAPI = BannerPosition::Undefined;
    if (predecessor) {
        ServiceFade::RemoveReceiver(predecessor);
        visibleNow = predecessor->visibleNow;
        shouldVisible = predecessor->shouldVisible;
        visibleByAPI = predecessor->visibleByAPI;
        positionByAPI = predecessor->positionByAPI;
        // Comes after the copying: Create passes the installed pointer itself as predecessor, so
        // from here on that name can refer to this object, and the old one may be gone.
        AdsManager::bannerLifecycle() = shared_from_this();
    }
    ServiceFade::AddReceiver(shared_from_this());
}

std::shared_ptr<SmallBannerAdLifecycle> SmallBannerAdLifecycle::Create() {
    return Make<SmallBannerAdLifecycle>(AdsManager::bannerLifecycle());
}

bool BaseBannerLifecycle::IsVisibleOnScene(const std::string& /*scene_name*/) { return true; }

// The lowest possible order, so even a static external link at -100 ranks above the banner.
int BaseBannerLifecycle::GetVisibleOrder() { return std::numeric_limits<int>::min(); }

BannerPosition BaseBannerLifecycle::GetPositionOnScene(const std::string& /*scene_name*/) {
    return BannerPosition::BottomCenter;
}

BannerPosition BaseBannerLifecycle::GetPositionOnScreenFade() { return BannerPosition::Undefined; }

void BaseBannerLifecycle::OnPositionChanged(BannerPosition /*position*/) {}

// During a fade only the wish is stored; RestoreImpression applies it once the screen is visible
// again. The same holds for Hide and SetPositionInternal.
void BaseBannerLifecycle::Show() {
    visibleByAPI = kForcedShown;
    Info("Force show banner until end of scene");
    if (!screenIsFaded) ShowInternal();
}

void BaseBannerLifecycle::Hide() {
    visibleByAPI = kForcedHidden;
    Info("Force hide banner until end of scene");
    if (!screenIsFaded) HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(BannerPosition position) {
    positionByAPI = position;
    Info("Force change banner position to " + Utils::EnumText(position) + " until end of scene");
    if (!screenIsFaded) SetPositionNative(position);
}

// While the screen is faded this only drops the overrides, as RestoreImpression returns at once;
// the end of the fade does the rest.
void BaseBannerLifecycle::RefreshForCurrentScene() {
    visibleByAPI = kNoOverride;
    positionByAPI = BannerPosition::Undefined;
    RestoreImpression();
}

// An override decides before the scene is asked: forced shown is true even in the zero scene,
// forced hidden is false everywhere.
bool BaseBannerLifecycle::IsVisible(const std::string& scene) {
    if (visibleByAPI == kForcedShown) return true;
    if (visibleByAPI == kNoOverride && scene != kZeroScene && IsVisibleOnScene(scene)) return true;
    Info(visibleByAPI != kNoOverride ? std::string("Banner not visible: lifecycle is overridden until end of scene.")
                                     : "Banner not visible: Scene " + scene + " in lifecycle black list");
    return false;
}

// The override comes first, then the scene's rule. Without a scene name, the position that
// AdsManager reports is kept.
BannerPosition BaseBannerLifecycle::GetPosition(const std::string& scene) {
    if (positionByAPI != BannerPosition::Undefined) return positionByAPI;
    if (!scene.empty()) return GetPositionOnScene(scene);
    return AdsManager::GetAdPos();
}

void BaseBannerLifecycle::RestoreImpression() {
    if (screenIsFaded) return;
    const std::string scene = SceneManagement::SceneLoaderBase::GetCurrentSceneName();
    if (!IsVisible(scene)) {
        HideInternal();
        return;
    }
    const BannerPosition position = GetPosition(scene);
    Info("Banner can be visible with position " + Utils::EnumText(position));
    // The position is set before showing, so that the banner does not appear in its old place
    // first.
    SetPositionNative(position);
    ShowInternal();
}

void BaseBannerLifecycle::SetPositionNative(BannerPosition position) {
    if (AdsManager::bannerView) AdsManager::bannerView->position(position);
    // The hook runs even while there is no banner view. It is wrapped because RestoreImpression
    // still has to call ShowInternal after it.
    MOXDebugExtensions::Try(MOXDebug::ADS, "On position changed", [&] { OnPositionChanged(position); });
}

void BaseBannerLifecycle::ShowInternal() {
    // Set before AddView, because OnVisibilityChanged ignores calls while this is false. It stays
    // true when showing is not allowed.
    shouldVisible = true;
    if (IsAllowedToShow()) OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::HideInternal() {
    // Both flags are cleared before RemoveView, so a visibility call made during the removal is
    // ignored; the banner is then switched off directly.
    visibleNow = false;
    shouldVisible = false;
    OrderedViewsManager::RemoveView(this);
    AdsManager::SetBannerActiveInternal(false);
}

// A true result also promises that the banner view exists, which OnScreenBeganToGetDark relies on
// when it uses the view unchecked.
bool BaseBannerLifecycle::IsAllowedToShow() {
    const auto& installed = AdsManager::bannerLifecycle();
    if (!installed) {
        MOXDebugExtensions::Warning(MOXDebug::ADS, "Banner not visible: Banner Lifecycle not found");
        return false;
    }
    // A lifecycle that has been replaced may still be held and called somewhere; it must not bring
    // up the banner of its successor.
    if (installed.get() != this) return false;
    if (!EditorBridge::isEditor() && !device::Device::IsMobile()) {
        Info("Banner not visible: current runtime platform not supported!");
        return false;
    }
    if (!AdsManager::bannerView) {
        Info("Banner not visible: the banner view of the ads service is not created yet");
        return false;
    }
    // The service's own banner component is never placed in our scenes, so there is nothing to look for.
    if (!AdsManager::IsAdsEnabled(AdTypeFlags::Small)) {
        Info("Banner not visible: the ads service's manager is disabled");
        return false;
    }
    return true;
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
    if (!shouldVisible || visible == visibleNow) return;
    if (!AdsManager::bannerView) {
        MOXDebugExtensions::Warning(MOXDebug::ADS,
                                    "Banner was requested, but the banner view of the ads service is not created yet");
        // Leaves visibleNow unchanged, so a later call with the same value is not taken for a
        // repeat.
        return;
    }
    visibleNow = visible;
    Info(visible ? "The banner view of the ads service is requested to show"
                 : "Banner not visible: found view with higher order");
    AdsManager::SetBannerActiveInternal(visible);
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
    // Clearing the overrides here is what ends them with the scene. One that is set later, during
    // the fade, survives for the next scene.
    visibleByAPI = kNoOverride;
    screenIsFaded = true;
    positionByAPI = BannerPosition::Undefined;
    const BannerPosition position = GetPositionOnScreenFade();
    if (position == BannerPosition::Undefined) {
        Info("Banner Hidden on screen began to get dark");
        HideInternal();
    } else if (IsAllowedToShow()) {
        AdsManager::bannerView->position(position);
        AdsManager::SetBannerActiveInternal(true);
    }
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible() {
    // Must come first, or RestoreImpression would return without doing anything.
    screenIsFaded = false;
    RestoreImpression();
}

void BannerListener::WhenEnabled() {
    // The events tell only of later changes, so the present state is passed on first.
    UpdateBannerPanel();
    AdsManager::OnAdsEnabled() += Handler<bool>(this, &BannerListener::AdsEnabled);
    AdsManager::OnBannerHidden() += Action(this, &BannerListener::UpdateBannerPanel);
    AdsManager::OnBannerShown() += Action(this, &BannerListener::UpdateBannerPanel);
}

void BannerListener::WhenDisabled() {
    AdsManager::OnAdsEnabled() -= Handler<bool>(this, &BannerListener::AdsEnabled);
    AdsManager::OnBannerHidden() -= Action(this, &BannerListener::UpdateBannerPanel);
    AdsManager::OnBannerShown() -= Action(this, &BannerListener::UpdateBannerPanel);
}

void BannerListener::UpdateBannerPanel() {
    if (AdsManager::GetBannerVisible())
        BannerUpdated(AdsManager::GetBannerSizeInPX(), GetAnchor(AdsManager::GetAdPos()));
    else
        BannerUpdated({0, 0}, {0.5f, 0});
}

// Anchors are fractions of the screen: x runs from 0 at the left to 1 at the right, y from 0 at
// the bottom to 1 at the top. Positions without a case get the bottom left.
Vec2 BannerListener::GetAnchor(BannerPosition position) {
    switch (position) {
    case BannerPosition::TopCenter: return {0.5f, 1};
    case BannerPosition::TopLeft: return {0, 1};
    case BannerPosition::TopRight: return {1, 1};
    case BannerPosition::BottomCenter: return {0.5f, 0};
    case BannerPosition::BottomLeft: return {0, 0};
    case BannerPosition::BottomRight: return {1, 0};
    default: return {0, 0};
    }
}

void BannerPannelCollider::WhenCreated() {
    collider2d = GetComponent<BoxCollider>();
    mainCamera = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(Vec2 size, Vec2 anchor) {
    if (!collider2d) return;
    float w = 0, h = 0;
    Vec2 p{0, 0};
    if (mainCamera) {
        // Subtracting the world point of pixel (0, 0) leaves a size in world units, without the
        // camera's own place in it.
        const Vec3 extent = mainCamera->ScreenToWorld(size) - mainCamera->ScreenToWorld(Vec2(0, 0));
        w = extent.x;
        h = extent.y;
        p = Vec2(mainCamera->ScreenToWorld(anchor * Vec2(Screen::Size())));
    }
    // With w = 10, h = 2 and margin = 0.2 the box is 10.4 by 2.4, which adds 0.2 on each side.
    collider2d->size = Vec2(w + h * margin, h + h * margin);
    // Moves the box inward from the anchor by half its size: bottom centre gives (0, h / 2), top
    // right gives (-w / 2, -h / 2). Without a camera, size and offset are zero.
    collider2d->offset = Vec2((1 - 2 * anchor.x) * w / 2, (1 - 2 * anchor.y) * h / 2);
    Self()->SetPosition(Vec3(p, 0));
}

} // namespace MOX::ADS::Core
