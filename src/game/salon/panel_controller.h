#pragma once

#include "engine/scene/component.h"
#include "game/common/vocabulary.h"

namespace engine {
class Animator;
} // namespace engine

namespace game {

/// The sound of a panel that comes or goes.
inline constexpr const char* kPanelSound = "poyavlenie ikonok";

/// Base of the salon's sliding panels. It makes way when the carousel moves and when the bar opens another.
class APanelController : public Component {
public:
    /// With the state that a panel was told to take.
    static CallbackBool& panelShowed();
    static Callback& panelDeleted();

    /// Has the triggers "Show" and "Hide". By default, that of its own object.
    Ref<Animator> animation;
    bool isShowed = false;
    std::string showHide = kPanelSound;

    /// Acts and reports even when the panel is in that state already.
    void ShowPanel(bool show);
    void ShowPanelWithoutEvent(bool show);
    void HidePanelWithoutEvent() { ShowPanelWithoutEvent(false); }
    /// These two slide it along the world's x axis, without the animator.
    void ShowPanelTween(bool show);
    void ShowPanelWithoutEventTween(bool show);
    virtual void Deactivate() { panelDeleted()(); }

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

private:
    void Animate(bool show);
    void PlaySound() const;
};

} // namespace game
