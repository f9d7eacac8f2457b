#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/characters/client_placement.h"
#include "game/journey/street_traffic.h"

namespace game {

/// The evening street: the salon's doors open, the finished client waves to a cheering crowd under camera flashes,
/// walks to a car that has driven up, and is driven away.
class OutInStreetSceneController : public Component {
public:
    Ref<SceneObject> center_pos, out_pos;
    Ref<SceneObject> _carStart;
    Ref<Camera> _mainCamera;
    Ref<Button> skipButton;
    /// The crowd's silhouettes.
    std::vector<Ref<Animator>> _allShadows;
    /// Triggers of the cheering and of the waiting crowd.
    std::vector<std::string> _triggers, _idleTriggers;
    /// The triggers "Opening" and "Closing".
    Ref<Animator> doorsAnimation;
    /// The float "Status": 0 is dark, 1 to 3 pick which cameras flash.
    Ref<Animator> flashAnimations;
    Ref<RandomCharacterSelection> randomCharacter;
    /// Each with an animator that has the triggers "Move" and "Idle".
    std::vector<Ref<SceneObject>> carsPrefabs;

    Ref<SceneObject> currentCar;

    void FinishLevel();
    void InstantiateCar();

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override;

private:
    void OpenDoors();
    void ClientComesOut();
    void CarDrivesUp();
    void Flash();
    void StopFlashes();
    void DriveCarTo(const Ref<SceneObject>& point);
    void ComeUpToCar();
    void Skip();

    Tween _moveTween;
    Tween _flashes;
};

/// The sunny square: a dressed-up crowd waits, the finished client comes out, an admirer of the other sex steps out of
/// the crowd and greets the client in one of three ways, the client answers, both go off together and the crowd cheers.
class OutInStreetSceneController2 : public Component {
public:
    Ref<Animator> doorsAnimation;
    /// Its `listPersons` are the possible partners, who stand in the crowd.
    Ref<RandomCharacterSelection> randomCharacter;
    /// Whom the animation events of the scene wave and cheer with.
    std::vector<Ref<SceneObject>> listOfAllPersons;
    KindOfGreeting kindOfGreeting = KindOfGreeting::KNIKSON;
    Ref<SceneObject> start_pos_part;
    Ref<SceneObject> currentPartner;
    std::vector<Ref<SceneObject>> listPersonsMale, listPersonsFemale;
    Ref<Camera> _camera;
    Ref<SceneObject> outPosClient, outPosPartner;
    Ref<Button> skipButton;
    std::vector<std::string> _idleAnimations, _joyAnimations;
    /// The crowd, each with a character whose sex says how it is dressed.
    std::vector<Ref<Skeleton>> _skeletons;
    Ref<CarController> _carController;
    std::string bodySlot{"Body"}, trousersLSlot{"trousersL"}, trousersRLsot{"trousersR"}, shoesRSlot{"ShoesR"},
        shoesLSlot{"ShoesL"};
    std::vector<std::string> _dresses, _trousers, _shoes;

    void FinishLevel();

    void SetAnimStates1();
    void SetAnimStates2();
    void SetAnimStates3();
    void SetAnimStates4();
    void SetAnimStates5();
    void SetAnimStates6();
    void SetAnimStates7();
    void SetAnimStates8();

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override;

private:
    void FillClothes();
    void DressCrowd();
    void OpenDoors();
    void ClientComesOut();
    void CloseDoors();
    void ComeUpToPos();
    void PartnerComeIn();
    void Answer();
    void LeaveTogether();
    void Cheer();
    /// Sets the two triggers on those entries of `listOfAllPersons`, sparing the partner if `spare`.
    void SetTriggers(std::size_t first, std::string_view firstTrigger, std::size_t second,
                     std::string_view secondTrigger, bool spare);

    Gender _gender = Gender::male;
};

} // namespace game
