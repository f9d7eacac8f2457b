#pragma once

#include "framework/hints/finger_tutorial.h"
#include "framework/ui/control_handlers.h"
#include "game/common/quendel_helpers.h"
#include "game/looks/skin_panels.h"

namespace game {

/// The scene where a child dresses the tools before a visit. On a first visit a finger leads over three controls in
/// turn; once a game has been finished, something beckons every few seconds until the child taps.
class InSalonInstrumentSkinsController : public Component {
public:
    /// 1 once the scene has been left.
    static constexpr std::string_view kFinishedKey = "InSalonInstrumentFinished";

    /// The finger goes straight to the last target.
    void DisableTutorial();
    void SetInstrument(const Ref<InstrumentSkinController>& instrument) { _nowInstrument = instrument; }
    /// Sends the open panel away.
    void ResetPanel();
    /// Stops the beckoning, and starts waiting for it anew.
    void StopCorountine();

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDisabled() override;

private:
    enum class Step { First, Second, Last };

    void StartHint();
    void FirstTargetClicked();
    void SecondTargetClicked();
    void TapOnSecond();
    void TapOnLast();
    void TapOn(const Ref<Button>& target);
    void StartPulse();
    Routine Pulse();

    /// In the order that the hint visits them; the last shows only once the second has been clicked.
    std::vector<Ref<Button>> _fingerPos;
    /// Out of play during the first visit's hint, and watched by the beckoning.
    std::vector<Ref<Button>> _buttons;
    std::vector<Ref<SceneObject>> _pulsationObject;
    Vec3 _pulsationValue{0.1f, 0.1f, 0};
    Ref<InstrumentSkinController> _nowInstrument;
    MOX_Tutorials::FingerTutorial _fingerTutorial;
    Vec3 _startScale{1, 1, 0};
    /// How far the child has come, so that a late step of the hint does not point back.
    Step _step = Step::First;
};

/// Moves the bar of tools sideways, within its own length.
class ScrollInstrumentBar : public Component {
public:
    /// UI units to the left; less moves it right.
    void Scroll(float number);

    void Describe(Fields& fields) override;

private:
    Ref<UiRect> _scrollPanel;
};

/// A button that goes on to another scene.
class ChangeLevelButton : public MOX::ButtonClickHandler {
public:
    Scenes target = Scenes::None;

    void OnButtonClick() override;
    void Describe(Fields& fields) override;
};

} // namespace game
