#pragma once

#include <map>

#include "framework/services/banner_lifecycle.h"
#include "game/common/scene_loader.h"

namespace MOX::ADS {

/// Where this game shows the small banner: nowhere that the child works with the whole screen, and clear of the
/// controls elsewhere.
class SmallBannerLifecycle : public Core::SmallBannerAdLifecycle {
public:
    SmallBannerLifecycle();

    /// A start-up hook, once the first scene is there: takes over from the installed lifecycle.
    static void StaticAwake();

    bool IsVisibleOnScene(const std::string& scene_name) override;
    BannerPosition GetPositionOnScene(const std::string& scene_name) override;

private:
    SceneNames not_allowed_scenes;
    std::map<std::string, BannerPosition, std::less<>> position_override_scenes;
};

} // namespace MOX::ADS
