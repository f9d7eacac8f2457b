#pragma once

#include "framework/ui/ordered_views.h"
#include "framework/ui/pointer_click.h"

namespace MOX {

/// A popup that grows and shrinks in real time, over a blocker that closes it. It starts closed. Its own object
/// stays active: the panel and the blocker are what it switches.
class DialoguePanel : public Component, public IOrderedView {
public:
    /// When its objects are switched: on as it begins to grow, off once it has shrunk.
    Event<bool> OnVisibleChanged;
    Ref<UiRect> pannel;
    Ref<SceneObject> blocker;
    float anim_duration = 0.2f;
    /// Such a panel is an ordered view while it is open.
    bool contains_external_links = false;
    /// Whether a view above it closes it, or only hides it for the while.
    bool disable_on_overlap_view = true;
    int order_of_view = 0;

    bool isVisible() const { return pannelVisible; }
    virtual void ShowPannel(bool param, bool use_tween = true);
    void TogglePannel() { ShowPannel(!pannelVisible); }
    void OpenSettingsPannel() { TogglePannel(); }
    void CreateLink();
    void DestroyLink();

    void OnVisibilityChanged(bool visible) override;
    void Describe(Fields& fields) override;
    void WhenCreated() override { blocker_handler = PointerClickHandler::On(blocker); }
    void WhenStarted() override { ShowPannel(false, /*use_tween=*/false); }
    void WhenEnabled() override;
    void WhenDisabled() override;

protected:
    virtual void OnBlockerClick() { ShowPannel(false); }
    virtual void TweenAnimation(bool show, Action complete);
    virtual void NoTweenAction(bool show);
    virtual void ActivatePanelObjects(bool param);

    bool pannelVisible = false;

private:
    void CheckBlockerClick(const PointerEvent*);
    void Unfold();
    void PutAway();

    Ref<PointerClickHandler> blocker_handler;
    double timeAllowBlocker = 0;
    RoutineHandle showRoutine;
    /// Hidden for the while by a view above it.
    bool _overlapped = false;
};

/// What a retired class carries, so that its name shows up wherever that class is looked at.
struct LinkerWarning {};

/// The dialogue panel of a settings screen.
class SettingsPanel : public DialoguePanel {
public:
    [[no_unique_address]] LinkerWarning lw;

    Event<bool>& OnSettingsShown() { return OnVisibleChanged; }
};

} // namespace MOX
