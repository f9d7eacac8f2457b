#pragma once

#include <optional>

#include "framework/scenes/scene_loader_base.h"
#include "framework/services/ads_manager.h"

namespace MOX {

/// The game's scenes. A member's name is its scene's.
enum class Scenes {
    /// Also stands for every scene that is not listed here.
    None = 0,
    HomeADSBox = 1,
    RateMeScene = 2,
    MainMenu = 3,
    InSalon = 4,
    OutSalon = 5,
    OutInStreet = 6,
    OutInStreet2 = 7,
    ShowQueueInSalon = 8,
    InSalonInstrumentSkins = 9,
    AuntCat = 10,
    DesignerScene = 12,
    MatchThree = 13,
    ChooseAClient = 14,
};

/// The scene loader, speaking of the game's `Scenes`.
class SceneLoader : public SceneManagement::SceneLoaderBase {
public:
    using OnSceneLoadedDelegate = Handler<Scenes /*from*/, Scenes /*to*/>;

    using SceneLoaderBase::SwitchToScene;
    static Transition SwitchToScene(Scenes target_scene, float fade_duration = -1,
                                    LoadMode scene_load_mode = LoadMode::Single);
    static Transition SwitchToScene(Scenes target_scene, SceneManagement::TransitionMethod transition_type,
                                    float fade_duration = -1, LoadMode scene_load_mode = LoadMode::Single);
    static Scenes GetCurrentScene();
    /// Until the end of the scene: the banner's place always (Undefined for the scene's own), and its visibility
    /// when one is given.
    static void OverrideBannerSettings(std::optional<bool> visible = std::nullopt,
                                       BannerPosition pos = BannerPosition::Undefined);

    using SceneLoaderBase::SimulateTransition;
    /// A fade out and in on the same scene, with an interstitial while it is dark when `show_ads` holds and one is
    /// ready. `on_screen_obscured` runs as the screen clears again.
    static Transition SimulateTransition(Action on_screen_obscured, bool show_ads = true, float override_duration = -1);

    /// Every change of the active scene, whoever made it. The loader is still busy when it tells of its own.
    static EventAccessor<Scenes, Scenes> OnSceneLoaded();
};

} // namespace MOX
