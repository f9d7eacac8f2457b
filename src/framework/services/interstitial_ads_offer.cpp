#include "framework/services/interstitial_ads_offer.h"

#include "framework/services/ads_manager.h"

namespace MOX::ADS::Core {

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string& /*target_scene*/) {
    if (!AdsManager::ShowInternal(AdKind::Interstitial, AdsManager::current)) return OfferReply::Skipped;
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) {
    if (current_scene == "InitScene") return false;
    if (ScenesList().contains(current_scene)) return false;
    return AdsManager::IsAdReady(AdKind::Interstitial);
}

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene, const std::string& /*target_scene*/) {
    return CanBeShown(current_scene);
}

} // namespace MOX::ADS::Core
