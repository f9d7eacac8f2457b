#pragma once

#include "engine/scene/bound_calls.h"
#include "engine/ui/text.h"
#include "game/characters/eyes.h"
#include "game/characters/person_components.h"

namespace game {

/// Shows the cast, a page at a time, and has the clients try on the same things. All on the page that have no animator
/// of their own play the chosen clip. Each kind of thing goes round; hair and accessories by way of none.
class SampleCast : public Component {
public:
    void StepClip(int step);
    void NextPage();
    void NextHairstyle();
    void NextClothes();
    void NextAccessories();

    void Describe(Fields& fields) override;
    void WhenStarted() override;
    void Update() override;

private:
    void PlayClip();

    /// Their children are the characters; the first holds the clients.
    std::vector<Ref<SceneObject>> _pages;
    Ref<Text> _label;
    /// Eyes that have no salon here to set them going.
    Ref<EyesMovement> _watcher;
    BoundCalls _whenStarted;

    std::vector<Ref<PersonComponentController>> _clients;
    std::string _clip = "Idle3";
    int _page = 0, _hairstyle = 0, _clothes = 0, _accessories = 0;
};

} // namespace game
