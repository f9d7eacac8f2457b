#pragma once

#include "engine/input/input.h"
#include "framework/ui/control_handlers.h"
#include "framework/ui/dialogue_panel.h"

namespace MOX {

/// Open while the game is paused, during which the screen stays awake. Disabling it resumes the game.
class PausePanel : public DialoguePanel {
public:
    /// Whether the back key toggles the pause.
    bool show_on_esc = true;
    /// When off, the game is found paused after it has been in the background.
    bool ignore_application_pause = true;

    void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }
    void ShowPannel(bool param, bool use_tween = true) override;

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenAppPauses(bool paused) override;

protected:
    void OnBlockerClick() override;

private:
    static constexpr int kNotRead = -10;

    void OnPause(bool pause);
    void OnKey(Key key);
    void KeepAwake(bool awake);

    int defaultSleepTimeout = kNotRead;
};

/// Pauses the game, or resumes it.
class PauseButton : public ButtonClickHandler {
public:
    bool pause = false;

    void OnButtonClick() override;
    void Describe(Fields& fields) override;
};

/// Pauses a running game and resumes a paused one.
class PauseToggleButton : public ButtonClickHandler {
public:
    void OnButtonClick() override;
};

} // namespace MOX
