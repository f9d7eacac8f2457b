#pragma once

#include "game/salon/instrument.h"

namespace game {

class BrushPaintTools;

/// Slides the tool panels into view, and lets the colour panel take the right one's place.
class InSalonPanelController : public Component {
public:
    void ShowInstrumentPanel();

    /// Also while it slides in or out.
    bool IsColorPanelActive() const { return _colorPanel->IsActiveSelf(); }
    /// Opens the colour panel, or shuts it.
    void MoveColorPanels();
    /// Shuts it because another tool was taken.
    void HideColorPanel();
    /// Shuts it and releases the paint button.
    void CloseColorPanel();
    /// Puts off its closing by itself.
    void TimerZeroColorPanel() { timerCloseColorPanel = 0; }

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void Update() override;
    void WhenDisabled() override;

private:
    void ParkColorPanel();
    void SlideColorPanelIn();
    void SlideColorPanelOut();

    Ref<SceneObject> _colorPanel, _colorPanelShowPos, _colorPaneHidePos;
    /// The right panel goes to the mirror image of `_panelPos`.
    Ref<SceneObject> _leftInstrumentPanel, _rightInstrumentPanel, _panelPos;
    /// Single buttons, each with the height at which it is shown.
    Ref<SceneObject> _dryTool, _dryPointPos, _washTool, _washPointPos;
    Ref<SceneObject> _nextButton, _nextButtonPos, _paintButton, _paintButtonPos;
    Ref<Button> closeColorPanelButton;
    Ref<BrushPaintTools> brushPaintTools;
    std::string showHide{kPanelSound};

    /// Seconds since the colour panel was last used. They count while `stopTimerCloseColorPanel` is set.
    float timerCloseColorPanel = 0;
    bool stopTimerCloseColorPanel = false;
};

} // namespace game
