#pragma once

#include "engine/input/input.h"
#include "framework/ui/control_handlers.h"
#include "framework/ui/dialogue_panel.h"
#include "game/common/scene_loader.h"

// The main menu, and the small controls that lead out of a scene of the journey. Each of them is bound in the scenes'
// data.

namespace game {

using namespace engine;
using MOX::Scenes;

enum class ClientGoes { AtOnce, AtFrameEnd };

/// Ends the client's journey: the carried client, if any, is destroyed and forgotten, and the next reception is an
/// arrival.
void ResetJourney(ClientGoes when);

/// The main menu: its tune, and the play button that leads to the opening story the first time and to the waiting
/// room ever after.
class MainMenuController : public Component {
public:
    /// The play button's action.
    void LoadNextScene();

    void Describe(Fields& fields) override;
    void WhenStarted() override;
};

/// Hears the clip events of the host in the menu: he giggles.
class LumpoMenuController : public Component {
public:
    void SayXixixi();

    void Describe(Fields& fields) override;
};

/// On the back key, ends the journey and switches to a scene.
class BackToScene : public Component {
public:
    Scenes target_scene = Scenes::None;

    void Action();

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void ProcessKey(Key key);
};

/// A button that ends the journey and switches to a scene.
class GoTosceneBtnExt : public MOX::ButtonClickHandler {
public:
    Scenes target = Scenes::None;

    void OnButtonClick() override;
    void Describe(Fields& fields) override;
};

/// The home button: the screen goes dark first, and then the journey ends and the menu opens.
class GoToMenuFixer : public MOX::ButtonClickHandler {
public:
    void OnButtonClick() override;

private:
    void WhenDark();
};

/// Only drops the carried client, and stays in the scene.
class DestroyClinetButton : public Component {
public:
    void Destroy();

    void Describe(Fields& fields) override;
};

/// Opens the candy game.
class QuitAppController : public Component {
public:
    void ChangeScene();

    void Describe(Fields& fields) override;
};

/// A settings dialogue that the scene shows and hides by itself; a tap on its blocker resumes the paused game.
class SettingsPanelExt : public MOX::DialoguePanel {
public:
    void ShowPannel(bool param, bool use_tween = true) override;

protected:
    void OnBlockerClick() override;
};

} // namespace game
