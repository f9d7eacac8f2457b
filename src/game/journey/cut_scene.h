#pragma once

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/journey/street_traffic.h"

namespace game {

/// Tells, without any input, how the salon comes to open: a queue grows before its shut door, while the host visits
/// his aunt, who gives him the key.
class ShowQueueInSalonSceneController : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override;

private:
    using Figure = Ref<SceneObject>;
    using Point = Ref<SceneObject>;

    Routine StreetQueue();
    Routine RoomVisit();
    Routine SadQueue();
    /// The skip: what has been set going goes on until the scene changes.
    void StopSequences();

    void StartQueueDialogue();
    void StartPassersBy();
    void TakeParts();
    void StartSound();
    void ShowRoom();
    void ShowStreet();
    /// Walks there in a straight line, looping `walk`; then loops `then`, if given.
    Tween Walk(const Figure& who, const Point& to, float seconds, std::string_view walk, std::string then = {});
    void OnTalkEvent(std::string_view name);
    void OnKeyEvent(std::string_view name);
    void ShowFor(const Ref<SceneObject>& picture, float realSeconds);

    // Cameras
    Ref<SceneObject> _roomCamera, _salonCamera;
    Ref<Camera> _sCamera, _rCamera;
    // The first queue
    Figure _racoon, _puma, _cat, _rhino, _dog, _panda;
    Point _racoonPos, _pumaPos, _catPos, _rhinoPos, _dogPos, _pandaPos;
    // The door
    Ref<SceneObject> _doors;
    Point _racoonTodoors, _dogTodoors;
    // Late arrivals
    Figure _newRhino, _newPanda, _newPigBoy, _newPigGirl;
    Point _rhinoGirlPos, _pandaBoyPos, _pigBoyPos, _pigGirlPos;
    // Room
    Figure _hippa, _auntCat;
    Point _hippaPos, _onHippaPos, _onAuntPos;
    Ref<SceneObject> _lamp, _hipposIdea;
    // Background
    Ref<CarController> _carController;
    Ref<Skeleton> _rhinoBoySkeleton, _pumaGirlSkeleton, _lionBoySkeleton, _hippoBoySkeleton, _pandaSonSkeleton,
        _rhinoDaughterSkeleton;
    std::string _rhinoBoyAnimation, _pumaGirlAnimation, _lionBoyAnimation, _hippoBoyAnimation, _pandaSonAnimation,
        _rhinoDaughterAnimation;
    std::vector<std::string> _idleAnimations;
    Point _lionFinishPos;
    // Controls
    Ref<Button> _skipButton;

    // Run-time
    Tween _lionTween;
    Vec3 _hippaStartPos{0};
    Ref<Skeleton> _racoonSkeleton, _pumaSkeleton, _catSkeleton, _rhinoSkeleton, _dogSkeleton, _pandaSkeleton,
        _doorSkeleton, _rhinoGirlSkeleton, _pandaBoySkeleton, _pigBoySkeleton, _pigGirlSkeleton, _hippaSkeleton,
        _auntCatSkeleton;
    /// The last step's switch, which belongs to this scene and is dropped with it.
    Tween _leaving;
};

/// Which clip a bystander loops. A member's name is its clip's.
enum class ShowQueueAnimationState { None = 0, HandWaveShort = 1, Idle1 = 2, Idle2 = 3, Idle3 = 4 };

/// Loops one clip on its object's skeleton from its first frame on.
class ShowQueueAnimations : public Component {
public:
    Ref<Skeleton> currentAnimation;
    ShowQueueAnimationState state = ShowQueueAnimationState::None;

    void Describe(Fields& fields) override;
    void WhenStarted() override;
};

} // namespace game
