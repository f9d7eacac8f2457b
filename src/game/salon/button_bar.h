#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/hints/finger_tutorial.h"
#include "game/common/vocabulary.h"

namespace game {

/// Stored as 1 once a salon or dressing scene has been left.
inline constexpr std::string_view kGameFinishedKey = "GameFinished";

/// A button of the bar, with the picture on it.
class ButtonsAccesoryDown : public Component {
public:
    /// By default the first on or below its object.
    Ref<Image> _childSprite;

    void SetChildImg(Ref<Sprite> newSprite) { _childSprite->sprite = newSprite; }
    /// Of the button at rest.
    void ChangeColor(Color color) { _button->colors.normal = color; }

    void Describe(Fields& fields) override;
    void WhenCreated() override;

private:
    Ref<Button> _button;
};

/// The bar of the salon and of the dressing scene.
class InstrumentButtonsController : public Component {
public:
    /// Before the bar opens or closes a panel.
    static Callback& hideAllPanels();

    Ref<Button> _trouses;
    /// The first visit's hint. Empty until two seconds after the start, and on later visits.
    MOX_Tutorials::FingerTutorial _fingerTutorial;

    /// Does nothing without a hint.
    void FingerNextStep();

    void Describe(Fields& fields) override;
    void WhenDisabled() override;
};

} // namespace game
