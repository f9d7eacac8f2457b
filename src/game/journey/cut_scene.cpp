/*
 * Plays a story in three named routines that hand over to one another. StreetQueue brings the
 * first queue to the door and starts RoomVisit; that one starts SadQueue halfway and goes on
 * beside it, and at its end schedules the change to the next scene. Two cameras share the screen,
 * and ShowRoom and ShowStreet switch between them. Timing rests on fixed waits matched to tween
 * lengths, on waits for clips to end, and on events inside clips, so a changed duration in one
 * routine can upset another. The skip stops the routines and the scheduled change.
 */
#include "game/journey/cut_scene.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/storage/settings_store.h"
#include "framework/audio/audio_controller_base.h"
#include "game/common/audio_player.h"
#include "game/common/main_game_controller.h"
#include "game/common/quendel_helpers.h"

namespace game {
namespace {

using MOX::AudioControllerBase;

// Routines are started and stopped by these names; a new one must also join the list in
// StopSequences, or a skip would leave it running.
constexpr std::string_view kStreetQueue = "StreetQueue", kRoomVisit = "RoomVisit", kSadQueue = "SadQueue";
constexpr std::string_view kSeenKey = "CutScene";
constexpr std::string_view kKeySlot = "HippoFamily/Hippo/key";

constexpr float kLionSeconds = 12;
constexpr float kLateArrivalGap = 0.3f;
/// The loader's own breath before a switch, which `QuendelHelpers::ChangeLevel` adds to every delay.
constexpr float kSwitchBreath = 0.7f;
constexpr float kSwitchDelay = 0.7f;
constexpr float kLampSeconds = 1.5f, kIdeaSeconds = 3;
// The room camera's local place for the wide shot, used both after the close-up of the aunt and
// when the key is handed over.
constexpr Vec3 kRoomView{0, 0, -10};

} // namespace

// The run-time members are left out on purpose: TakeParts and the routines fill them.
void ShowQueueInSalonSceneController::Describe(Fields& fields) {
    fields("_roomCamera", _roomCamera)("_salonCamera", _salonCamera);
    fields("_racoon", _racoon)("_puma", _puma)("_cat", _cat)("_rhino", _rhino)("_dog", _dog)("_panda", _panda);
    fields("_racoonPos", _racoonPos)("_pumaPos", _pumaPos)("_catPos", _catPos)("_rhinoPos", _rhinoPos);
    fields("_dogPos", _dogPos)("_pandaPos", _pandaPos);
    fields("_doors", _doors)("_racoonTodoors", _racoonTodoors)("_dogTodoors", _dogTodoors);
    fields("_newRhino", _newRhino)("_newPanda", _newPanda)("_newPigBoy", _newPigBoy)("_newPigGirl", _newPigGirl);
    fields("_rhinoGirlPos", _rhinoGirlPos)("_pandaBoyPos", _pandaBoyPos)("_pigBoyPos", _pigBoyPos);
    fields("_pigGirlPos", _pigGirlPos);
    fields("_hippa", _hippa)("_auntCat", _auntCat)("_hippaPos", _hippaPos)("_onHippaPos", _onHippaPos);
    fields("_onAuntPos", _onAuntPos)("_lamp", _lamp)("_hipposIdea", _hipposIdea);
    fields("_carController", _carController);
    fields("_rhinoBoySkeleton", _rhinoBoySkeleton)("_pumaGirlSkeleton", _pumaGirlSkeleton);
    fields("_lionBoySkeleton", _lionBoySkeleton)("_hippoBoySkeleton", _hippoBoySkeleton);
    fields("_pandaSonSkeleton", _pandaSonSkeleton)("_rhinoDaughterSkeleton", _rhinoDaughterSkeleton);
    fields("_rhinoBoyAnimation", _rhinoBoyAnimation)("_pumaGirlAnimation", _pumaGirlAnimation);
    fields("_lionBoyAnimation", _lionBoyAnimation)("_hippoBoyAnimation", _hippoBoyAnimation);
    fields("_pandaSonAnimation", _pandaSonAnimation)("_rhinoDaughterAnimation", _rhinoDaughterAnimation);
    fields("_idleAnimations", _idleAnimations)("_lionFinishPos", _lionFinishPos)("_skipButton", _skipButton);
}

void ShowQueueInSalonSceneController::WhenEnabled() {
    _skipButton->clicked += {this, &ShowQueueInSalonSceneController::StopSequences};
}

void ShowQueueInSalonSceneController::WhenDisabled() {
    _skipButton->clicked -= {this, &ShowQueueInSalonSceneController::StopSequences};
    _lionTween.Kill();
}

void ShowQueueInSalonSceneController::WhenStarted() {
    _carController->SpawnCar();
    StartQueueDialogue();
    StartPassersBy();
    // Must come before StreetQueue starts, which copies the skeletons and the street camera
    // gathered here.
    TakeParts();
    StartSound();
    // Stored as the story starts, not as it ends, so a skipped one counts as seen too.
    SettingsStore::SetInt(kSeenKey, 1);
    if (const auto state = MainGameController::Instance()) state->finishedClient = nullptr;
    StartRoutine(StreetQueue(), kStreetQueue);
}

void ShowQueueInSalonSceneController::StopSequences() {
    for (const std::string_view name : {kStreetQueue, kRoomVisit, kSadQueue}) StopRoutines(name);
    // The scheduled change is a tween and not a routine, so stopping by name does not reach it.
    _leaving.Kill();
}

// The two take turns: while one says its line, the other stands by.
void ShowQueueInSalonSceneController::StartQueueDialogue() {
    // Both picks below index this list with a number drawn from the bounds 0 and 2. A shorter list
    // is refused before the story is marked as seen.
    if (_idleAnimations.size() < 2) throw std::invalid_argument("the queue's talk needs two idle clips");
    const std::string& pause = _idleAnimations[std::size_t(Random::Range(0, 2))];
    _rhinoBoySkeleton->Play(_rhinoBoyAnimation);
    _pumaGirlSkeleton->Play(_idleAnimations[std::size_t(Random::Range(0, 2))]);
    const float rhinoLine = _rhinoBoySkeleton->Duration(_rhinoBoyAnimation);
    const float pumaLine = _pumaGirlSkeleton->Duration(_pumaGirlAnimation);
    // Each one's silence lasts as long as the other's line. With lines of 4 and 3 seconds, the
    // rhino is queued to pause after 4 and to speak again 3 later, while the puma speaks after 4
    // and pauses 3 later.
    _rhinoBoySkeleton->Queue(pause, false, rhinoLine);
    _rhinoBoySkeleton->Queue(_rhinoBoyAnimation, false, pumaLine);
    _pumaGirlSkeleton->Queue(_pumaGirlAnimation, false, rhinoLine);
    _pumaGirlSkeleton->Queue(pause, false, pumaLine);
}

void ShowQueueInSalonSceneController::StartPassersBy() {
    _lionBoySkeleton->Play(_lionBoyAnimation, /*loop=*/true);
    _lionTween.Kill();
    const Ref<SceneObject> lion = _lionBoySkeleton->Self();
    // The tween is kept so that WhenDisabled can kill it. The callback holds the lion itself and
    // needs nothing from this component.
    _lionTween = MoveXTo(lion, _lionFinishPos->Position().x, kLionSeconds).SetEase(Ease::Linear).OnComplete([lion] {
        Destroy(lion);
    });
    _pandaSonSkeleton->Play(_pandaSonAnimation, /*loop=*/true);
    _rhinoDaughterSkeleton->Play(_rhinoDaughterAnimation, /*loop=*/true);
    _hippoBoySkeleton->Play(_hippoBoyAnimation, /*loop=*/true);
}

void ShowQueueInSalonSceneController::TakeParts() {
    // Taken before the visit moves him, as the place he walks back to at the end.
    _hippaStartPos = _hippa->Position();
    _sCamera = _salonCamera->GetComponent<Camera>();
    _rCamera = _roomCamera->GetComponent<Camera>();
    // The pairs hold references, so the loop below writes straight into the members.
    const std::pair<Ref<Skeleton>&, const Ref<SceneObject>&> parts[] = {{_racoonSkeleton, _racoon},
                                                                        {_pumaSkeleton, _puma},
                                                                        {_catSkeleton, _cat},
                                                                        {_rhinoSkeleton, _rhino},
                                                                        {_dogSkeleton, _dog},
                                                                        {_pandaSkeleton, _panda},
                                                                        {_doorSkeleton, _doors},
                                                                        {_rhinoGirlSkeleton, _newRhino},
                                                                        {_pandaBoySkeleton, _newPanda},
                                                                        {_pigBoySkeleton, _newPigBoy},
                                                                        {_pigGirlSkeleton, _newPigGirl},
                                                                        {_hippaSkeleton, _hippa},
                                                                        {_auntCatSkeleton, _auntCat}};
    for (const auto& [skeleton, object] : parts) skeleton = object->GetComponent<Skeleton>();
}

void ShowQueueInSalonSceneController::StartSound() {
    AudioPlayer::Instance()->Stop();
    AudioControllerBase::Release(/*leave_music=*/true);
    AudioControllerBase::PlayMusic("Loop 6 song", 1, /*loop=*/true);
    AudioControllerBase::PlayVoice("hp-4");
}

Tween ShowQueueInSalonSceneController::Walk(const Figure& who, const Point& to, float seconds, std::string_view walk,
                                            std::string then) {
    // Callers that chain their own completion, as the raccoon and the dog do, leave `then` empty,
    // so a walk gets only one handler. Without either, the walk clip keeps looping after arrival
    // until another clip is played.
    const Ref<Skeleton> skeleton = who->GetComponent<Skeleton>();
    skeleton->Play(walk, /*loop=*/true);
    Tween move = MoveTo(who, to->Position(), seconds).SetEase(Ease::Linear);
    if (!then.empty()) move.OnComplete([skeleton, then] { skeleton->Play(then, /*loop=*/true); });
    return move;
}

Routine ShowQueueInSalonSceneController::StreetQueue() {
    // The raccoon knocks, and the camera goes up to the door with it.
    const Ref<Skeleton> racoon = _racoonSkeleton, door = _doorSkeleton;
    // The callbacks take copies of these references instead of `this`, so they do not depend on
    // the routine or the component once the walk is under way.
    const Ref<SceneObject> racoonObject = _racoon, toDoor = _racoonTodoors;
    const Ref<Camera> street = _sCamera;
    Walk(_racoon, _racoonPos, 2, "walk_only_kid").OnComplete([racoon, door, racoonObject, toDoor, street] {
        MoveTo(racoonObject, toDoor->Position(), 1.5f).SetEase(Ease::Linear);
        ZoomTo(street, 1.5f, 1.5f);
        ScaleTo(racoonObject, Vec3(0.33f, 0.33f, 0), 1.5f).SetEase(Ease::Linear).OnComplete([racoon, door] {
            racoon->Play("tooktook_RaccoonSon", /*loop=*/true);
            door->Play("tooktook");
        });
    });
    // The raccoon needs 2 seconds to walk and 1.5 to reach the door, so the dog sets off 0.3
    // seconds before it arrives.
    co_await Seconds(3.2f);

    const Ref<Skeleton> dog = _dogSkeleton;
    const Ref<SceneObject> dogObject = _dog, dogToDoor = _dogTodoors;
    Walk(_dog, _dogPos, 2, "Walk").OnComplete([dog, dogObject, dogToDoor] {
        MoveTo(dogObject, dogToDoor->Position(), 1.5f).SetEase(Ease::Linear);
        // The negative x leaves the dog mirrored as it shrinks.
        ScaleTo(dogObject, Vec3(-0.4f, 0.4f, 0), 1.5f).SetEase(Ease::Linear).OnComplete([dog] {
            dog->Play("dog_grief", /*loop=*/true);
        });
    });
    Walk(_cat, _catPos, 3.4f, "Walk", "Idle1");
    Walk(_rhino, _rhinoPos, 2, "Walk2", "Idle1");
    // Still walking when the room comes into view after 5 seconds, the puma arrives unseen 2
    // seconds later. That is well before SadQueue, so its idle clip cannot replace its grief.
    Walk(_puma, _pumaPos, 7, "walk_talk", "Idle1");
    Walk(_panda, _pandaPos, 2, "walk_only_kid", "Idle1");
    co_await Seconds(5);

    StartRoutine(RoomVisit(), kRoomVisit);
}

Routine ShowQueueInSalonSceneController::RoomVisit() {
    ShowRoom();
    _auntCatSkeleton->Play("Idle_in_bed");
    ZoomTo(_rCamera, 2.5f, 4);
    Walk(_hippa, _hippaPos, 2, "Walk");
    // As long as his walk, so the talking clip takes over just as he arrives.
    co_await Seconds(2);

    // The entry is kept because the routine turns to the aunt while he speaks, and waits for his
    // line only later. No other clip may be played on his skeleton until then.
    const Ref<TrackEntry> firstLine = _hippaSkeleton->Play("talk_HP_3");
    AudioControllerBase::PlayVoice("hp-3");
    co_await Seconds(2);

    // The aunt is ill.
    MoveTo(_rCamera->Self(), _onAuntPos->Position(), 1);
    ZoomTo(_rCamera, 1, 2.5f);
    co_await *_auntCatSkeleton->Play("Idle_in_bed_temperatura");

    MoveLocalTo(_rCamera->Self(), kRoomView, 1);
    // Cuts to 2 before widening to 4.5, rather than widening from wherever the close-up ended.
    _rCamera->size = 2;
    ZoomTo(_rCamera, 4.5f, 1.5f);
    // Not waited for: it shows the street for 3.9 seconds, three gaps of 0.3 plus 3, and steps
    // here that fall into that time run behind it.
    StartRoutine(SadQueue(), kSadQueue);
    _auntCatSkeleton->Play("Idle_in_bed");
    co_await *firstLine;

    // He has an idea.
    MoveTo(_rCamera->Self(), _onHippaPos->Position(), 1);
    ZoomTo(_rCamera, 3, 1.5f);
    const Ref<TrackEntry> idea = _hippaSkeleton->Play("talk_HP_5");
    // Subscribed on this one entry, so the events of his other clips do not reach the lamp and the
    // idea.
    idea->onEvent += {this, &ShowQueueInSalonSceneController::OnTalkEvent};
    AudioControllerBase::PlayVoice("hp-5");
    co_await *idea;

    AudioControllerBase::PlayVoice("lumpoXixixi");
    co_await *_hippaSkeleton->Play("laughter");

    // She gives him the key.
    _hippaSkeleton->Play("on_knee")->onEvent += {this, &ShowQueueInSalonSceneController::OnKeyEvent};
    // The slot and its attachment share one name, so the constant serves for both.
    _hippaSkeleton->SetAttachment(kKeySlot, kKeySlot);
    _auntCatSkeleton->Play("Idle_in_bed_no_key");
    // A fixed wait, not tied to a clip: OnKeyEvent may switch him to talking meanwhile, and
    // whatever he plays by then gives way to the walk.
    co_await Seconds(2);

    _hippaSkeleton->SetAttachment(kKeySlot, "");
    _hippa->SetLocalScale(Vec3(0.7f, 0.7f, 0));
    _hippaSkeleton->Play("Walk");
    // Walk wants a scene object as its goal, and this is only a remembered position. The way takes
    // 1.5 seconds and the change comes after 0.5 + 0.7 + 0.7 = 1.9, so he is back before the scene
    // goes.
    MoveTo(_hippa, _hippaStartPos, 1.5f).SetEase(Ease::Linear);
    co_await Seconds(0.5f);

    // Owned here, unlike the helper's switch, so that a skip or a back key leaves no switch behind for the next scene.
    _leaving = DelayedCall(Owner(this), kSwitchDelay + kSwitchBreath,
                           [] { QuendelHelpers::ChangeLevel(MOX::Scenes::ChooseAClient); });
}

// Runs beside the visit to the aunt, and borrows the screen from it.
Routine ShowQueueInSalonSceneController::SadQueue() {
    ShowStreet();
    // The raccoon's knock left this camera zoomed in to 1.5; it is widened at once for the whole
    // queue.
    _sCamera->size = 8;
    Walk(_newRhino, _rhinoGirlPos, 2, "Walk", "4_grief");
    // The four start at 0, 0.3, 0.6 and 0.9 seconds and arrive at 2, 2.5, 2.4 and 3, all before
    // the room returns at 3.9.
    co_await Seconds(kLateArrivalGap);
    Walk(_newPanda, _pandaBoyPos, 2.2f, "Walk", "3_grief");
    co_await Seconds(kLateArrivalGap);
    Walk(_newPigGirl, _pigGirlPos, 1.8f, "Walk", "1_grief");
    co_await Seconds(kLateArrivalGap);
    Walk(_newPigBoy, _pigBoyPos, 2.1f, "Walk", "2_grief");
    const std::pair<const Ref<Skeleton>&, const char*> griefs[] = {
        {_racoonSkeleton, "1_grief"}, {_dogSkeleton, "2_grief"},  {_catSkeleton, "3_grief"},
        {_rhinoSkeleton, "4_grief"},  {_pumaSkeleton, "2_grief"}, {_pandaSkeleton, "talk_Pupil_2"}};
    // Replaces whatever the first queue was looping, the knock at the door included.
    for (const auto& [skeleton, clip] : griefs) skeleton->Play(clip, /*loop=*/true);
    co_await Seconds(3);
    ShowRoom();
}

// Together with ShowStreet it keeps exactly one of the two cameras active; switching only one
// object by hand would break that.
void ShowQueueInSalonSceneController::ShowRoom() {
    _roomCamera->SetActive(true);
    _salonCamera->SetActive(false);
}

void ShowQueueInSalonSceneController::ShowStreet() {
    _roomCamera->SetActive(false);
    _salonCamera->SetActive(true);
}

void ShowQueueInSalonSceneController::OnTalkEvent(std::string_view name) {
    // Other event names are ignored. The voice line of the same name is started by RoomVisit, not
    // by this event.
    if (name == "hp-5") ShowFor(_lamp, kLampSeconds);
    if (name == "cloud") ShowFor(_hipposIdea, kIdeaSeconds);
}

// Reacts to any event of the kneeling clip, whatever its name, and cuts that clip off by starting
// the talk.
void ShowQueueInSalonSceneController::OnKeyEvent(std::string_view) {
    _hippaSkeleton->Play("talk_HP_6");
    AudioControllerBase::PlayVoice("hp-6");
    _auntCatSkeleton->Play("Idle_in_bed_no_key");
    // The same view the wide shot widened to, but set outright, as a cut from his close-up.
    _rCamera->size = 4.5f;
    _rCamera->Self()->SetLocalPosition(kRoomView);
}

void ShowQueueInSalonSceneController::ShowFor(const Ref<SceneObject>& picture, float realSeconds) {
    picture->SetActive(true);
    // Each call has its own timer, so showing one picture twice in quick succession would hide it
    // when the first runs out.
    DelayedCall(Owner(this), realSeconds, [picture] { picture->SetActive(false); }).SetRealTime();
}

void ShowQueueAnimations::Describe(Fields& fields) { fields("currentAnimation", currentAnimation)("state", state); }

void ShowQueueAnimations::WhenStarted() {
    // Overwrites any skeleton linked through the fields with the one on this object.
    currentAnimation = GetComponent<Skeleton>();
    // The enum member's name is passed on as the clip's, so renaming a member asks for another
    // clip. With None the skeleton is left as it is.
    if (state != ShowQueueAnimationState::None) currentAnimation->Play(EnumName(state), /*loop=*/true);
}

} // namespace game
