#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/salon/panel_controller.h"

namespace game {

class Hair;
class InSalonPanelController;
class InSalonSceneController;
class SkinObject;

/// Sends a tool's button into its animator's pressed or normal state.
void ShowPressed(Button& button, bool pressed);

/// A tool's button: it shows the tool's chosen look, which is stored under the object's name, and selects the tool.
class Instrument : public Component {
public:
    static CallbackButton& buttonPressedType();

    void Use();

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void ShowChosenLook() const;
    bool CanBeUsed() const;
    void TakeOverFrom(const Ref<Button>& former) const;

    Mode _mode = Mode::MODE_NONE;
    Instruments _type = Instruments::shampoo;
    /// The first is the default.
    std::vector<Ref<SkinObject>> _skins;
    Ref<Image> _sprite, _spriteLine;
    /// By default its own object's.
    Ref<Button> _button;
    Ref<InSalonSceneController> _inSalonSceneController;
    Ref<InSalonPanelController> _inSalonPanelController;
    std::string showHide{kPanelSound};
};

/// The elixir is not dragged: a tap on its button sets it off.
class ElexirUseTap : public Component {
public:
    void ElexirUse();

    void Describe(Fields& fields) override;
    void WhenEnabled() override;

private:
    Ref<Hair> hair;
    Ref<Button> buttonElexir;
};

} // namespace game
