/*
 * Decides on which scenes the small banner shows and where it sits. The constructor fills a list
 * of barred scenes and a map from scene name to position, and the two queries consult these before
 * falling back on the base class. StaticAwake puts an instance into the ads manager's slot for the
 * lifecycle.
 */
#include "game/common/small_banner_lifecycle.h"

#include "framework/core/awake_static.h"
#include "framework/core/enums.h"

namespace MOX::ADS {

SmallBannerLifecycle::SmallBannerLifecycle() {
    for (const Scenes scene :
         {Scenes::RateMeScene, Scenes::HomeADSBox, Scenes::InSalon, Scenes::InSalonInstrumentSkins})
        Utils::Add(not_allowed_scenes, scene);
    for (const Scenes scene : {Scenes::MatchThree, Scenes::DesignerScene})
        position_override_scenes[Utils::EnumText(scene)] = BannerPosition::BottomLeft;
    for (const Scenes scene : {Scenes::OutInStreet, Scenes::OutInStreet2})
        position_override_scenes[Utils::EnumText(scene)] = BannerPosition::TopCenter;
}

void SmallBannerLifecycle::StaticAwake() {
    AwakeStatic::Done(typeid(SmallBannerLifecycle));
    Make<SmallBannerLifecycle>(AdsManager::bannerLifecycle());
}

bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene_name) {
    // The list can only forbid: a scene missing from it is still up to the base class.
    if (not_allowed_scenes.contains(scene_name)) return false;
    return SmallBannerAdLifecycle::IsVisibleOnScene(scene_name);
}

BannerPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene_name) {
    if (const auto found = position_override_scenes.find(scene_name); found != position_override_scenes.end())
        return found->second;
    return SmallBannerAdLifecycle::GetPositionOnScene(scene_name);
}

} // namespace MOX::ADS
