#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/services/ads_manager.h"
#include "framework/ui/ordered_views.h"
#include "framework/ui/service_fade.h"

namespace MOX::ADS::Core {

/// Shows, hides and places the small banner: a rule per scene, overrides until the scene ends, out of sight while a
/// fade covers the screen, and below every other ordered view so that any dialogue hides it.
class BaseBannerLifecycle : public IFadeCallbackReceiver,
                            public IOrderedView,
                            public Tracked,
                            public std::enable_shared_from_this<BaseBannerLifecycle> {
public:
    static constexpr std::uint8_t kNoOverride = 0, kForcedShown = 1, kForcedHidden = 2;

    ~BaseBannerLifecycle() override = default;

    /// Builds one that takes over from `predecessor`, if any, and listens to the fades. With a predecessor it is
    /// installed; without one the caller installs it.
    template <class Lifecycle>
    static std::shared_ptr<Lifecycle> Make(const std::shared_ptr<BaseBannerLifecycle>& predecessor) {
        auto made = std::make_shared<Lifecycle>();
        made->TakeOver(predecessor);
        return made;
    }

    void OnScreenBeganToGetDark() override;
    void OnScreenBecameFullyVisible() override;
    void OnVisibilityChanged(bool visible) override;
    virtual bool IsVisibleOnScene(const std::string& scene_name);
    virtual int GetVisibleOrder();
    virtual BannerPosition GetPositionOnScene(const std::string& scene_name);
    /// Undefined hides the banner while the screen is covered.
    virtual BannerPosition GetPositionOnScreenFade();
    virtual void OnPositionChanged(BannerPosition position);

    /// Of the same concrete class.
    bool Equals(const IFadeCallbackReceiver& other) const override { return typeid(*this) == typeid(other); }

    void Show();
    void Hide();
    void SetPositionInternal(BannerPosition position);
    void RefreshForCurrentScene();
    void RestoreImpression();
    bool IsVisible() const { return visibleNow; }
    bool IsVisible(const std::string& scene);
    BannerPosition GetPosition(const std::string& scene);

    std::uint8_t visibleByAPI = kNoOverride;
    BannerPosition positionByAPI = BannerPosition::Undefined;
    bool visibleNow = false;
    bool shouldVisible = false;
    bool screenIsFaded = false;

protected:
    void SetPositionNative(BannerPosition position);
    void ShowInternal();
    void HideInternal();
    bool IsAllowedToShow();

private:
    void TakeOver(const std::shared_ptr<BaseBannerLifecycle>& predecessor);
};

/// The lifecycle that every game starts with: the shared rules alone.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {
public:
    /// Takes over from the installed one.
    static std::shared_ptr<SmallBannerAdLifecycle> Create();
};

/// Follows the banner's size and place on screen, for whatever must keep clear of it.
class BannerListener : public Component {
public:
    virtual void BannerUpdated(engine::Vec2 /*size*/, engine::Vec2 /*anchor*/) {}

    void UpdateBannerPanel();
    static engine::Vec2 GetAnchor(BannerPosition position);

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void AdsEnabled(bool) { UpdateBannerPanel(); }
};

/// A box that covers the banner's area of the screen, widened by `margin` times the banner's height.
class BannerPannelCollider : public BannerListener {
public:
    float margin = 0.2f;
    Ref<BoxCollider> collider2d;
    Ref<Camera> mainCamera;

    void Describe(Fields& fields) override { fields("margin", margin); }
    void WhenCreated() override;
    void BannerUpdated(engine::Vec2 size, engine::Vec2 anchor) override;
};

} // namespace MOX::ADS::Core
