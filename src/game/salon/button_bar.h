#pragma once

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/hints/finger_tutorial.h"
#include "game/salon/panel_controller.h"

namespace game {

class BtnFinishController;
class InSalonSceneController;
class PanelsOrientationToScreen;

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

/// Shows one picture for a girl and another for a boy.
class PictureByGender : public Component {
public:
    void Describe(Fields& fields) override { fields("girl", _girl)("boy", _boy); }
    void WhenStarted() override;

private:
    Ref<Sprite> _girl, _boy;
};

/// The bar of the salon and of the dressing scene. It opens the item panels, one at a time, brings the finish button
/// in, and can show its buttons one by one. A scene leaves out the controls that it does not have.
class InstrumentButtonsController : public Component {
public:
    // An accessory button was pressed: whether its panel is now to show.
    static CallbackBool& buttonPressedBusi();
    static CallbackBool& buttonPressedBants();
    static CallbackBool& buttonPressedGlasses();
    static CallbackBool& buttonPressedShoose();
    static CallbackBool& buttonPressedDress();
    static CallbackBool& buttonPressedTrouses();
    /// Before each of those.
    static Callback& hideAllPanels();
    /// After each of those, until the demonstration has been recorded as done.
    static CallbackButton& buttonPressedType();
    /// Raise it to bring the finish button in early.
    static Callback& OnShowFinishButton();

    Ref<Button> _trouses;
    /// The first visit's hint. Empty until two seconds after the start, and on later visits.
    MOX_Tutorials::FingerTutorial _fingerTutorial;

    // Panels

    void OnButtonPressedBusi(const Ref<Button>& thisButton);
    void OnButtonPressedBants(const Ref<Button>& thisButton);
    void OnButtonPressedGlasses(const Ref<Button>& thisButton);
    void OnButtonPressesShoose(const Ref<Button>& thisButton);
    void OnButtonPressDress(const Ref<Button>& thisButton);
    void OnButtonPressedTrouses(const Ref<Button>& thisButton);
    void OnHideAccessoryPanel(bool showed);
    /// Logs how many there are.
    void isAnyScrollPanelExist();
    /// Destroys them; each is made anew by its button.
    void DeactivatePanels();
    /// Lays out the dressing scene.
    void SetScrollePanelsPosisionsOnScreen();

    // Buttons

    static void PressedButton(const Ref<Button>& thisButton);
    static void NormalButton(const Ref<Button>& thisButton);
    /// All but this one.
    void ResetButtons(const Ref<Button>& thisButton);
    void DownAllButtons(bool down);
    void DeactivateAllButtons();
    void ActivateAllButtons();
    /// Only the first call acts.
    void ShowFinishButton();

    // Hints

    void InitFingers();
    /// Does nothing without a hint.
    void FingerNextStep();
    void StartDemonstarteButtons() { StartRoutine(Demonstrate()); }
    void SaveInSettingsDemonstrateStatus();
    void DemonstrateElixir();
    void StopDemonstrateElixir();

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

private:
    using Bar = InstrumentButtonsController;

    /// One kind of thing to wear. Where both wear the same, it has the boy's template only.
    struct Drawer {
        Ref<SceneObject> girl, boy, copy;
        bool show = false;
    };
    enum Kind { Busi, Bants, Glasses, Shoose, Dress, Trouses, kKindCount };

    void Wire(const Ref<Button>& button, void (Bar::*handler)(const Ref<Button>&));
    void Toggle(Kind kind, CallbackBool& pressed, Instruments type, const Ref<Button>& thisButton);
    void MakePanel(Drawer& drawer);
    void HoldDown(const Ref<Button>& thisButton);
    void RaiseButtons(bool interactable);
    void SetInteractable(bool interactable);
    void PlaySound() const;
    void GetFromSettingsDemonstrateStatus();
    Routine Demonstrate();

    Ref<InSalonSceneController> _salonScene;
    std::string showHide = kPanelSound;

    std::array<Drawer, kKindCount> _drawers;
    Ref<SceneObject> panelsParent;
    Vec3 scrollsPanelPositions{0}, scrollsPanelScale{1};
    Ref<PanelsOrientationToScreen> _panelsOrientation;

    /// In the order of the demonstration.
    std::vector<Ref<Button>> buttons;
    Ref<Button> _busiCravats, _hatsBants, _glasses, _shoose, _dress, _right, _left, _OK;
    /// The strip of accessory buttons, and where it comes to rest.
    Ref<SceneObject> _panelAcessories, _panelAcessoriesPosition;

    Ref<BtnFinishController> _finishButton;
    Ref<SceneObject> _finishPos;
    bool _finishButtonStatus = false;

    /// Where the hint goes after the dress button.
    Ref<SceneObject> _dressPos;
    bool demonstrateDone = false;
};

} // namespace game
