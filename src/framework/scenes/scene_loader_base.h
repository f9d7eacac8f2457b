#pragma once

#include <optional>

#include "engine/scene/stage.h"
#include "framework/core/safe_event.h"
#include "framework/core/settings.h"
#include "framework/scenes/loadable.h"
#include "framework/scenes/scene_offer.h"
#include "framework/scenes/transition_handler.h"

namespace MOX::SceneManagement {

/// Takes the application from scene to scene, one switch at a time, behind the fade layer. On the way it asks the
/// scene offers and waits for the background loads.
class SceneLoaderBase {
public:
    using Transition = std::shared_ptr<TransitionHandler>;
    using Offers = std::vector<std::shared_ptr<ISceneOffer>>;

    static constexpr std::string_view zero_scene = "InitScene";
    static constexpr std::string_view none_scene = "None";
    /// The target of a transition that changes no scene.
    static constexpr std::string_view transition_simulation = "Simulation-Scene";

    /// The start-up hook, once the zero scene has loaded: leaves it for the first scene.
    static void StaticAwake();

    // Switches. Each answers with the running transition: the new one, the one in its way, or none for a bad target.
    // A negative duration means that of the settings. The new scene always replaces the old, whatever the load mode.

    static Transition SwitchToScene(const std::string& target_scene, float fade_duration = -1,
                                    LoadMode = LoadMode::Single);
    static Transition SwitchToScene(const std::string& target_scene, TransitionMethod transition_type,
                                    float fade_duration = -1, LoadMode = LoadMode::Single);
    static Transition SwithToFirstScene();
    /// Leaves the current scene for an empty one, asks the offers there, and then loads the target.
    static Transition SwitchViaEmpty(const std::string& target_scene);
    /// Covers and uncovers the screen without a change of scene. `show_ads`, when given, is called while the screen
    /// is covered, unless a full-screen ad is already on screen. `on_screen_obscured` is called once the screen has
    /// begun to uncover.
    static Transition SimulateTransition(Action on_screen_obscured, Action show_ads, float override_duration = -1);
    /// The same, but the offers act as if the player left the screen `name`. One that leads to its own scene shows
    /// that scene on top of the current one, until the offer completes.
    static Transition SimulateTransition(const std::string& name, Action on_screen_obscured,
                                         float override_duration = -1);
    static Transition ApplyTransition(const Transition& handler);
    /// From the request until the screen starts to uncover.
    static bool IsLoadingLevel();
    static Transition GetTransitionHandler();
    static void CompleteTransition();
    static void SetTargetScene(const std::string& scene);
    /// The current scene while no switch runs.
    static std::string GetTargetSceneName();
    static std::string first_scene();
    static float transition_duration();

    // Scene names

    static std::string GetCurrentSceneName();
    static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
    /// Ignores letter case. The zero scene also goes by "None".
    static bool IsSceneActive(std::string_view scene_name);
    /// The loader keeps no scene in waiting.
    static bool IsSceneLoaded(std::string_view /*scene_name*/) { return false; }
    /// Where the player was going when an offer redirected the switch; otherwise empty.
    static std::string GetSuspendedSceneName();
    /// The scene last left, those of the offers aside.
    static std::string GetPreviousSceneName();

    // Events

    /// The screen has just become fully covered; the offers are asked next.
    static SafeEvent<Action>& OnScreenObscured();
    static void ScreenObscured();
    /// From 0 to 1; it falls back where the background loads give way to the scene's own.
    static Event<float>& OnLoadProgressChange();
    static void ChangeLoadProgress(float percent);

    // The wait list. What is done is neither added nor removed.

    static void AddLoadable(const std::shared_ptr<ILoadable>& loadable);
    static void RemoveLoadable(const std::shared_ptr<ILoadable>& loadable);
    /// Disposes of every entry of that name.
    static void RemoveLoadable(const std::string& identifier);
    template <class T>
    static std::shared_ptr<T> FindLoadable() {
        return FirstOf<T>(loaddable_list());
    }
    /// Empties the list when nothing on it waits.
    static bool IsResourcesAreWaiting();
    /// The routine that works through the list; none when nothing waits.
    static std::optional<Routine> LoadResourcesAction();

    // Offers

    static void InitializeSceneOffers();
    static void AddOffer(const std::shared_ptr<ISceneOffer>& offer);
    static void RemoveOffer(const std::shared_ptr<ISceneOffer>& offer);
    template <class T>
    static void RemoveOffers() {
        const Offers listed = OffersList() ? *OffersList() : Offers();
        for (auto offer = listed.rbegin(); offer != listed.rend(); ++offer)
            if (dynamic_cast<T*>(offer->get())) RemoveOffer(*offer);
    }
    template <class T>
    static std::shared_ptr<T> FindOffer() {
        return FirstOf<T>(NeedOffers());
    }
    /// By ascending priority; null until the offers are first needed.
    static const Offers* OffersList();
    /// Asks from the highest priority down, until one acts on the switch.
    static OfferReply CheckAllOffers(std::string current_scene, std::string target_scene);
    /// The priority of the first ad or dialogue that could show; 0 for none.
    static int GetOfferToShow(const std::string& current_scene, const std::string& target_scene = {});
    /// For children, also settles which ad or dialogue the switch may show: the radial fade announces an ad.
    static FadeType GetFadeType();
    /// Refuses the scene of an offer.
    static bool TrySetPreviousSceneName(const std::string& scene);

private:
    class LoadResources;
    using Loadables = std::vector<std::shared_ptr<ILoadable>>;

    static Loadables& loaddable_list();
    static Routine HandleLoadable(std::shared_ptr<ILoadable> loadable, LoadResources& loader);
    static Offers& NeedOffers();

    template <class T, class List>
    static std::shared_ptr<T> FirstOf(const List& list) {
        for (const auto& entry : list)
            if (auto found = std::dynamic_pointer_cast<T>(entry)) return found;
        return nullptr;
    }
};

} // namespace MOX::SceneManagement
