/*
 * Shows and hides a sliding salon panel, either through animator triggers or by a tween along x,
 * with a sound on each change. The plain variants raise panelShowed first and then move; those
 * without the event do nothing if `isShowed` already has the asked value. While enabled, a panel
 * follows startScroll through ShowPanel and hideAllPanels through HidePanelWithoutEvent. The two
 * events are static and carry no sender, so a listener learns that a panel changed, not which one.
 */
#include "game/salon/panel_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/lasting.h"
#include "game/common/audio_player.h"
#include "game/salon/button_bar.h"
#include "game/salon/carousel.h"

namespace game {

namespace {

struct PanelEvents {
    CallbackBool panelShowed;
    Callback panelDeleted;
};

} // namespace

CallbackBool& APanelController::panelShowed() { return Lasting<PanelEvents>().panelShowed; }
Callback& APanelController::panelDeleted() { return Lasting<PanelEvents>().panelDeleted; }

// Listeners run before Animate, so during the event `isShowed` still holds the old state.
void APanelController::ShowPanel(bool show) {
    panelShowed()(show);
    Animate(show);
}

void APanelController::ShowPanelWithoutEvent(bool show) {
    if (show != isShowed) Animate(show);
}

// The event goes out even when the panel already has that state and the slide is then skipped.
void APanelController::ShowPanelTween(bool show) {
    panelShowed()(show);
    ShowPanelWithoutEventTween(show);
}

void APanelController::ShowPanelWithoutEventTween(bool show) {
    constexpr float kShownX = 0, kHiddenX = -820, kSeconds = 1;
    if (show == isShowed) return;
    isShowed = show;
    MoveXTo(Self(), show ? kShownX : kHiddenX, kSeconds).SetEase(Ease::Linear);
    PlaySound();
}

void APanelController::Animate(bool show) {
    isShowed = show;
    // The opposite trigger is cleared first, so that quick changes do not leave both waiting.
    animation->ResetTrigger(show ? "Hide" : "Show");
    animation->SetTrigger(show ? "Show" : "Hide");
    PlaySound();
}

void APanelController::PlaySound() const {
    const Ref<AudioPlayer> player = AudioPlayer::Instance();
    // Panels that change together share one sound instead of restarting it.
    if (!player->IsSoundPlaying(showHide)) player->Play(showHide);
}

void APanelController::Describe(Fields& fields) {
    fields("animation", animation)("isShowed", isShowed)("showHide", showHide);
    fields.Method("ShowPanel", &APanelController::ShowPanel);
    fields.Method("ShowPanelWithoutEvent", &APanelController::ShowPanelWithoutEvent);
    fields.Method("HidePanelWithoutEvent", &APanelController::HidePanelWithoutEvent);
    fields.Method("ShowPanelTween", &APanelController::ShowPanelTween);
    fields.Method("ShowPanelWithoutEventTween", &APanelController::ShowPanelWithoutEventTween);
    fields.Method("Deactivate", &APanelController::Deactivate);
}

void APanelController::WhenEnabled() {
    ScrollingController::startScroll() += {this, &APanelController::ShowPanel};
    InstrumentButtonsController::hideAllPanels() += {this, &APanelController::HidePanelWithoutEvent};
}

void APanelController::WhenStarted() {
    // Set whatever the described fields held.
    isShowed = false;
    animation = GetComponent<Animator>();
}

void APanelController::WhenDisabled() {
    ScrollingController::startScroll() -= {this, &APanelController::ShowPanel};
    InstrumentButtonsController::hideAllPanels() -= {this, &APanelController::HidePanelWithoutEvent};
}

} // namespace game
