#pragma once

#include <limits>

#include "engine/core/ref.h"
#include "framework/scenes/scene_offer.h"

namespace MOX::SceneManagement {

/// Base of an offer that now and then leads a switch through a scene of its own, such as a dialogue's.
class SceneOfferBase : public ISceneOffer, public Tracked {
public:
    static constexpr float default_interval = 65;

    bool IsValid() override { return true; }
    bool IsEmpty() override;
    /// Online, and in one of its scenes.
    virtual bool CanBeShown(const std::string& current_scene);
    bool CanBeShown(const std::string& current_scene, const std::string& /*target_scene*/) override {
        return CanBeShown(current_scene);
    }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;

    /// The seconds of game time from its completion to its next show.
    virtual float Interval(const std::string& /*current_scene*/) const { return default_interval; }
    bool IsDelayShowPassed(const std::string& current_scene) const;
    /// To be called when its dialogue is over.
    virtual void OnComplete();

protected:
    /// Opens the dialogue, or answers `Skipped`.
    virtual OfferReply OnShow(const std::string& /*current_scene*/) { return OfferReply::ShownNoAds; }
    virtual bool OnClose() { return false; }

    static std::string target_scene();
    static bool IsInvalidScenesList(const SceneNames& scenes_list) { return scenes_list.empty(); }
    bool IsInvalidOfferScene(const std::string& scene_name) const;

    double last_show_time = std::numeric_limits<float>::lowest();
    bool allowOnSameScene = false;
};

/// Keeps the display awake in its scenes, and lets it sleep in the others.
class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    static void SetSleepTimeout(bool neverSleep);
    static void SetNeverSleep(bool neverSleep) { SetSleepTimeout(neverSleep); }

    bool IsEmpty() override;
    bool IsValid() override;
    int priority() const override { return 80; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    std::string OfferScene() const override { return {}; }
    bool type() const override { return false; }

    /// Awake in every scene, whatever the list says.
    virtual bool IsNeverSleepScreen() const { return false; }
    virtual bool IsNotSleep(const std::string& target_scene) const { return ScenesList().contains(target_scene); }
};

} // namespace MOX::SceneManagement
