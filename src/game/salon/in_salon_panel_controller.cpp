/*
 * Slides the tool panels in and trades the right one for the colour panel, which closes by itself
 * after seven unused seconds. Whether the colour panel is open is told by its active flag alone,
 * which stays set until a slide out has finished. Paint strokes and colour choices arrive as
 * events that put the countdown back to zero, while taking another tool shuts the panel.
 * `CloseColorPanel`, which serves both the close button and the countdown, also releases the
 * active tool button.
 */
#include "game/salon/in_salon_panel_controller.h"

#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "game/common/audio_player.h"
#include "game/common/main_game_controller.h"
#include "game/salon/colour_panel.h"
#include "game/salon/drag_drop.h"
#include "game/salon/in_salon_scene_controller.h"

namespace game {
namespace {

constexpr float kSlideInSeconds = 1, kSlideOutSeconds = 0.2f, kUnusedSeconds = 7;

} // namespace

void InSalonPanelController::ShowInstrumentPanel() {
    MoveXTo(_leftInstrumentPanel, _panelPos->Position().x, kSlideInSeconds);
    // With `_panelPos` at x = -5, the left panel goes to -5 and the right one to 5, so x = 0 has
    // to be the middle between them.
    MoveXTo(_rightInstrumentPanel, -_panelPos->Position().x, kSlideInSeconds);
    MoveYTo(_dryTool, _dryPointPos->Position().y, kSlideInSeconds);
    MoveYTo(_washTool, _washPointPos->Position().y, kSlideInSeconds);
    MoveYTo(_nextButton, _nextButtonPos->Position().y, kSlideInSeconds);
    MoveYTo(_paintButton, _paintButtonPos->Position().y, kSlideInSeconds);
}

// A panel that is still sliding out counts as active, so a call within those 0.2 seconds starts
// the slide out again and does not open it.
void InSalonPanelController::MoveColorPanels() { IsColorPanelActive() ? SlideColorPanelOut() : SlideColorPanelIn(); }

// Comes at each unlocked touch of a tool other than paint, even if the panel is shut already, and
// then merely leaves it shut. `activeButton` is not touched.
void InSalonPanelController::HideColorPanel() {
    SlideColorPanelOut();
    brushPaintTools->HideBrush();
}

void InSalonPanelController::CloseColorPanel() {
    // The slot is emptied in the same step, so a second close finds no button and cannot toggle
    // the panel open again.
    if (const Ref<Button> button = std::exchange(MainGameController::Instance()->activeButton, nullptr)) {
        MoveColorPanels();
        ShowPressed(*button, false);
    }
    AudioPlayer::Instance()->Stop(showHide);
    AudioPlayer::Instance()->Play(showHide);
    // While a tool is working the hair, the brush stays in view.
    if (!InSalonSceneController::Instance()->instrumentWorking) brushPaintTools->HideBrush();
    stopTimerCloseColorPanel = false;
    TimerZeroColorPanel();
}

// Each move ends the one before, which would otherwise hide a panel that has just been opened.
void InSalonPanelController::ParkColorPanel() {
    Tweens::KillOwnedBy(_colorPanel);
    // Only x changes to the hidden place; the panel keeps its height, and its z becomes 0.
    _colorPanel->SetPosition({_colorPaneHidePos->Position().x, _colorPanel->Position().y, 0});
}

void InSalonPanelController::SlideColorPanelIn() {
    ParkColorPanel();
    _colorPanel->SetActive(true);
    MoveXTo(_colorPanel, _colorPanelShowPos->Position().x, kSlideInSeconds);
    _rightInstrumentPanel->SetActive(false);
    // The countdown begins at zero, because `Update` holds it there for as long as the panel is
    // inactive.
    stopTimerCloseColorPanel = true;
}

void InSalonPanelController::SlideColorPanelOut() {
    Tweens::KillOwnedBy(_colorPanel);
    // The panel is switched off only on completion, or it would vanish before it had slid away.
    // The callback holds the panel itself and does not need this controller.
    MoveXTo(_colorPanel, _colorPaneHidePos->Position().x, kSlideOutSeconds).OnComplete([panel = _colorPanel] {
        panel->SetActive(false);
    });
    _rightInstrumentPanel->SetActive(true);
}

void InSalonPanelController::Describe(Fields& fields) {
    fields("_colorPanel", _colorPanel)("_colorPanelShowPos", _colorPanelShowPos)("_colorPaneHidePos",
                                                                                 _colorPaneHidePos);
    fields("_leftInstrumentPanel", _leftInstrumentPanel)("_rightInstrumentPanel", _rightInstrumentPanel);
    fields("_panelPos", _panelPos)("_dryTool", _dryTool)("_dryPointPos", _dryPointPos);
    fields("_washTool", _washTool)("_washPointPos", _washPointPos);
    fields("_nextButton", _nextButton)("_nextButtonPos", _nextButtonPos);
    fields("_paintButton", _paintButton)("_paintButtonPos", _paintButtonPos);
    fields("closeColorPanelButton", closeColorPanelButton)("brushPaintTools", brushPaintTools)("showHide", showHide);
}

void InSalonPanelController::WhenEnabled() {
    closeColorPanelButton->clicked += {this, &InSalonPanelController::CloseColorPanel};
    DragDrop::OnPointDownColoring() += {this, &InSalonPanelController::TimerZeroColorPanel};
    DragDrop::OnTakeInstrument() += {this, &InSalonPanelController::HideColorPanel};
    ColourPanelController::OnChooseColoring() += {this, &InSalonPanelController::TimerZeroColorPanel};
    // The countdown then waits for the next `SlideColorPanelIn`, which alone sets the flag.
    stopTimerCloseColorPanel = false;
    TimerZeroColorPanel();
}

void InSalonPanelController::WhenStarted() {
    // Placed without a slide, so that the first opening has its full way to go and nothing is seen
    // moving at the start.
    ParkColorPanel();
    _colorPanel->SetActive(false);
}

void InSalonPanelController::Update() {
    if (!IsColorPanelActive()) return TimerZeroColorPanel();
    // At 0.02 seconds a frame, about 350 frames without a stroke or a choice of colour add up to
    // the seven seconds.
    if (stopTimerCloseColorPanel) timerCloseColorPanel += Clock::Delta();
    if (timerCloseColorPanel >= kUnusedSeconds) CloseColorPanel();
}

void InSalonPanelController::WhenDisabled() {
    // The button may already be gone when the scene is torn down. The three events below do not
    // belong to this object, and would go on calling it if they were not released.
    if (closeColorPanelButton) closeColorPanelButton->clicked -= {this, &InSalonPanelController::CloseColorPanel};
    DragDrop::OnPointDownColoring() -= {this, &InSalonPanelController::TimerZeroColorPanel};
    DragDrop::OnTakeInstrument() -= {this, &InSalonPanelController::HideColorPanel};
    ColourPanelController::OnChooseColoring() -= {this, &InSalonPanelController::TimerZeroColorPanel};
}

} // namespace game
