#pragma once

#include "framework/scenes/scene_offer_base.h"

namespace MOX::SceneManagement {

/// Keeps the display awake for the whole game. The list names the scenes that are watched without a touch.
class SleeplessSceneOffer final : public SleeplessSceneBaseOffer {
public:
    SceneNames ScenesList() const override { return slepless_scenes; }
    bool IsNeverSleepScreen() const override { return true; }

private:
    SceneNames slepless_scenes{"AuntCat", "ShowQueueInSalon", "OutInStreet", "OutInStreet2", "OutSalon"};
};

} // namespace MOX::SceneManagement
