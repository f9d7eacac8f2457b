#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/common/scene_loader.h"

namespace MOX {

/// The game's own radial cover for interstitials: it fills the screen when asked while an interstitial is ready, and
/// empties a second after the next scene is there. Only the first one made does anything.
class FadeScreenByFilled : public Component {
public:
    std::vector<Scenes> notAllowScenes{Scenes::None, Scenes::MainMenu, Scenes::RateMeScene, Scenes::HomeADSBox,
                                       Scenes::ShowQueueInSalon};
    Ref<SceneObject> canvas;
    Ref<Image> image;
    float target = 0, duration = 0;
    bool isFirstRun = false, isNeededHide = false;

    static Ref<FadeScreenByFilled> Instance() { return instance; }
    static float CalcMultiplier(float current, float target, float duration);

    /// A fill of 1 covers the screen; the very first call after creation does nothing.
    void FadeAction(float target, float duration);

    void Describe(Fields& fields) override { fields("canvas", canvas)("image", image); }
    void WhenCreated() override;

private:
    static inline Ref<FadeScreenByFilled> instance;

    bool CanBeShowInter() const;
    void SceneLoaded(Scenes from, Scenes to);
    void StartFill();
    Routine Fill();
};

} // namespace MOX
