#include "device/ads_cards.h"

#include <cmath>

#include "device/ads_stand_in.h"
#include "engine/core/clock.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace device::ads {

using namespace engine;

namespace {
constexpr float kHopsPerSecond = 1.6f;
} // namespace

void AdCards::Describe(Fields& fields) {
    fields("banner", banner)("interstitial", interstitial)("rewarded", rewarded);
    fields("interstitialClose", interstitialClose)("rewardedClose", rewardedClose)("progress", progress);
    fields("bannerActor", bannerActor)("cardActor", cardActor)("videoActor", videoActor);
    fields.Method("Close", &AdCards::Close);
}

void AdCards::Close() { AdsStandIn::Close(); }

void AdCards::Update() {
    // The resting places are read once, before the first move. Each later position is an offset
    // from them, so the motion does not add up from frame to frame.
    if (!std::exchange(_placed, true)) {
        if (bannerActor) _bannerActorAt = bannerActor->LocalPosition();
        if (cardActor) _cardActorAt = cardActor->LocalPosition();
        if (videoActor) _videoActorAt = videoActor->LocalPosition();
    }
    const std::optional<AdKind> showing = AdsStandIn::Showing();
    if (interstitial) interstitial->SetActive(showing == AdKind::Interstitial);
    if (rewarded) rewarded->SetActive(showing == AdKind::Rewarded);
    if (interstitialClose)
        interstitialClose->SetActive(showing == AdKind::Interstitial && AdsStandIn::CloseButtonShown());
    if (rewardedClose) rewardedClose->SetActive(showing == AdKind::Rewarded);
    if (progress) progress->SetFillAmount(AdsStandIn::VideoProgress());

    const float t = float(Clock::RealNow());
    // The absolute sine turns each half wave into one hop, 24 units high at its top, 1.6 times a
    // second.
    if (cardActor)
        cardActor->SetLocalPosition(_cardActorAt + Vec3(0, 24 * std::abs(std::sin(t * kHopsPerSecond * 3.14159f)), 0));
    // Once the video has played to its end the actor is no longer moved, and stays where the last
    // frame put it.
    if (videoActor && AdsStandIn::VideoProgress() < 1)
        videoActor->SetLocalPosition(_videoActorAt +
                                     Vec3(0, 40 * std::abs(std::sin(t * kHopsPerSecond * 2 * 3.14159f)), 0));
    if (bannerActor) bannerActor->SetLocalPosition(_bannerActorAt + Vec3(0, 4 * std::sin(t * 3.0f), 0));

    if (!banner) return;
    // Without a manager there is no view, and the strip is hidden.
    const auto view =
        ManagerBuilder::Default() ? ManagerBuilder::Default()->GetCachedBannerView(BannerSize::Standard) : nullptr;
    const bool shown = AdsStandIn::BannerShown() && view;
    banner->SetActive(shown);
    if (!shown) return;
    const Ref<Canvas> canvas = Canvas::Of(Self());
    // The view's area is in pixels and the strip's size in canvas units: 640 pixels at a scale of
    // 2 make 320 units.
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const Rect area = view->rectInPixels();
    const Ref<UiRect> rect = UiRect::On(banner);
    rect->SetAnchors(Anchors::At({0, 0}));
    rect->SetPivot({0, 0});
    rect->SetSize(area.Size() / scale);
    rect->SetAnchoredPosition(area.min / scale);
}

} // namespace device::ads
