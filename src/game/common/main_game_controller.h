#pragma once

#include "game/common/scene_singleton.h"
#include "game/common/vocabulary.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

class PersonComponentController;

/// What the game carries from scene to scene. It is made in the first scene, and never stored.
class MainGameController : public SceneSingleton<MainGameController> {
public:
    Personage currentClient = Personage::DogBoy;
    /// The street scene that the reception chose last.
    int lastIndexOutScene = 0;
    /// Where the salon creates its client.
    Vec3 clientPos{0};
    /// The client whose visit has ended, on its way through the following scenes.
    Ref<PersonComponentController> finishedClient;
    /// The tool button that was pressed last.
    Ref<Button> activeButton;
    /// False while a finished client is being walked out.
    bool firstPlay = true;
    bool firstPlayAuntCat = true;
    Mode mode = Mode::MODE_NONE;
    /// Whether a visit has been finished in this run.
    bool tutorialPlayed = false;

    void Describe(Fields& fields) override;
    void WhenCreated() override;
};

} // namespace game
