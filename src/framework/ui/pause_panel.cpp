/*
 * Ties the popup to the pause state: the panel follows the pause event, while the blocker and the
 * key only change the pause and let that event open or close the panel. The screen's sleep setting
 * is switched along with it.
 */
#include "framework/ui/pause_panel.h"

#include "engine/core/screen.h"
#include "framework/core/ads_interop.h"
#include "framework/core/key_listener.h"
#include "framework/core/pause_manager.h"

namespace MOX {

void PausePanel::ShowPannel(bool param, bool use_tween) {
    DialoguePanel::ShowPannel(param, use_tween);
    // Uses the stored state, not `param`, since a higher view may have closed the panel during the
    // call.
    KeepAwake(pannelVisible);
}

void PausePanel::Describe(Fields& fields) {
    DialoguePanel::Describe(fields);
    fields("show_on_esc", show_on_esc)("ignore_application_pause", ignore_application_pause);
    fields.Method("IgnoreApplicationPause", &PausePanel::IgnoreApplicationPause);
}

void PausePanel::WhenEnabled() {
    DialoguePanel::WhenEnabled();
    // Catches up with a pause that began while the panel was disabled.
    OnPause(PauseManager::IsPaused());
    PauseManager::OnPause() += {this, &PausePanel::OnPause};
    if (show_on_esc) KeyListener::AddKey(Key::Escape, {this, &PausePanel::OnKey});
}

void PausePanel::WhenDisabled() {
    DialoguePanel::WhenDisabled();
    // Unsubscribing comes before resuming, so the resume does not animate a panel that is being
    // disabled.
    PauseManager::OnPause() -= {this, &PausePanel::OnPause};
    if (PauseManager::IsPaused()) PauseManager::SetPause(false);
    if (show_on_esc) KeyListener::OnKeyPressed() -= {this, &PausePanel::OnKey};
    // A scene left from the open panel would otherwise keep the screen awake for good.
    if (pannelVisible) KeepAwake(false);
}

void PausePanel::WhenAppPauses(bool paused) {
    if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }

void PausePanel::OnPause(bool pause) {
    // A pause change during a full-screen ad leaves the panel as it is.
    if (!AdsInterop::isFullscreenAdVisible()) ShowPannel(pause);
}

void PausePanel::OnKey(Key key) {
    if (key == Key::Escape) PauseManager::TogglePause();
}

void PausePanel::KeepAwake(bool awake) {
    // The original timeout is read once, before the first change, so that it can be put back.
    if (defaultSleepTimeout == kNotRead) defaultSleepTimeout = Screen::sleepTimeout;
    if (defaultSleepTimeout == Screen::kNeverSleep) return;
    Screen::sleepTimeout = awake ? Screen::kNeverSleep : defaultSleepTimeout;
}

void PauseButton::OnButtonClick() { PauseManager::SetPause(pause); }

void PauseButton::Describe(Fields& fields) {
    ButtonClickHandler::Describe(fields);
    fields("pause", pause);
}

void PauseToggleButton::OnButtonClick() { PauseManager::TogglePause(); }

} // namespace MOX
