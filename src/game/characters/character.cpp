/*
 * Moves a character through a scene as a chain of steps: a walk sets the looping clip and starts a
 * tween, its completion starts the next walk or a spell of talk, and the last step fires an event
 * shared by all characters. Most walks store their target in endPos first, so a later walk without
 * a target of its own uses the one stored last. Hairstyles are a second strand: LoadHairs fills
 * the list of templates, SetHairStyle puts a copy on the head, and a tap on the elixir moves on to
 * the next one after a delay.
 */
#include "game/characters/character.h"

#include "engine/animation/tweens.h"
#include "engine/assets/resources.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "game/common/audio_player.h"
#include "game/hair/hair.h"
#include "game/salon/in_salon_scene_controller.h"

namespace game {
namespace {

struct CharacterEvents {
    Callback startGo, backingOut, comeUpToTable, comeUpToCar, comeUpToPos, partnerComeIn, stopTalk;
};

// In world units a second.
constexpr float kBriskSpeed = 5, kParadingSpeed = 4, kStrollingSpeed = 3;
constexpr float kHelloSeconds = 0.5f, kGoodbyeSeconds = 1, kWaveSeconds = 3;
constexpr float kFirstLegSeconds = 1, kSecondLegSeconds = 2, kOnlyLegSeconds = 2.5f;
constexpr std::string_view kMurmur = "bormot";

constexpr Vec3 kHairstyleScale{0.4f, 0.4f, 1};
/// The elixir's cloud hides the head by then.
constexpr float kElixirSeconds = 1;
constexpr std::string_view kTuftSlot = "tuft";

// Appends without clearing, so a second call with the same holder would list its children twice. A
// missing holder adds nothing.
void AppendChildren(std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& holder) {
    if (holder) list.insert(list.end(), holder->Children().begin(), holder->Children().end());
}

} // namespace

// These return references, so that callers can both subscribe and fire, and Talk can take the
// accessor itself as a function pointer.
Callback& AHaracterController::startGo() { return Lasting<CharacterEvents>().startGo; }
Callback& AHaracterController::backingOut() { return Lasting<CharacterEvents>().backingOut; }
Callback& AHaracterController::comeUpToTable() { return Lasting<CharacterEvents>().comeUpToTable; }
Callback& AHaracterController::comeUpToCar() { return Lasting<CharacterEvents>().comeUpToCar; }
Callback& AHaracterController::comeUpToPos() { return Lasting<CharacterEvents>().comeUpToPos; }
Callback& AHaracterController::partnerComeIn() { return Lasting<CharacterEvents>().partnerComeIn; }
Callback& AHaracterController::stopTalk() { return Lasting<CharacterEvents>().stopTalk; }

void AHaracterController::Describe(Fields& fields) {
    fields("flower", flower)("head", head)("animator", animator)("sex", sex)("personType", personType);
    fields("GlassesParent", GlassesParent)("BantsParent", BantsParent)("BusiParent", BusiParent);
    fields("hairPosition", hairPosition)("pathHairs", pathHairs)("startHairSryle", startHairSryle)("index", index);
    fields("_outInStreetScale", _outInStreetScale)("_outSalonScale", _outSalonScale);
    fields.Method("SetAnimation", &AHaracterController::SetAnimation).Method("Idle", &AHaracterController::Idle);
    fields.Method("SetSkeleton", &AHaracterController::SetSkeleton);
    fields.Method("ShowFlower", &AHaracterController::ShowFlower);
    fields.Method("DelayChangeHairstyle", &AHaracterController::DelayChangeHairstyle);
}

// The points found here are starting values: walks that are given a target overwrite endPos, and
// the two-leg GoToPos overwrites mediumPos as well.
void AHaracterController::WhenCreated() {
    startPos = FindObject("start_pos");
    endPos = FindObject("end_pos");
    mediumPos = FindObject("medium_pos");
    if (!IsInSalon()) return;
    AppendChildren(HatsBants, BantsParent);
    AppendChildren(KravatsBusi, BusiParent);
    AppendChildren(Glasses, GlassesParent);
}

// WhenDisabled removes this by the same pair of object and method, so the two must be changed
// together.
void AHaracterController::WhenEnabled() {
    InSalonSceneController::tapOnElixir() += {this, &AHaracterController::DelayChangeHairstyle};
}

void AHaracterController::WhenDisabled() {
    InSalonSceneController::tapOnElixir() -= {this, &AHaracterController::DelayChangeHairstyle};
}

// Walks

void AHaracterController::MoveToTable() {
    Self()->tag = "Finger";
    startGo()();
    WalkAt(kBriskSpeed, startPos).OnComplete(Then([this] { Talk(kHelloSeconds, comeUpToTable); }));
}

void AHaracterController::GoToPosOutSalon(const Ref<SceneObject>& _endPos) {
    endPos = _endPos;
    WalkAt(kParadingSpeed, endPos).OnComplete({this, &AHaracterController::GetOutFromSalon});
}

void AHaracterController::GetOutFromSalon() { Talk(kGoodbyeSeconds, stopTalk); }

// Goes to whatever endPos holds by now: the scene's own point, or the target of the last walk that
// was given one.
void AHaracterController::RotateAndGoOutFromSalon() {
    Self()->SetLocalScale(_outSalonScale);
    // This step uses nothing of the character, so it does without Then, which would tie it to the
    // character's life.
    WalkAt(kBriskSpeed, endPos).OnComplete([] { backingOut()(); });
}

void AHaracterController::GetInCar(const Ref<SceneObject>& _endPos) {
    endPos = _endPos;
    animator->Play("HandWaveShort");
    // The character is hidden before the event, so listeners find it already gone.
    const Action getIn = Then([this] {
        Self()->SetActive(false);
        comeUpToCar()();
    });
    // The walk waits for the wave because WalkTo switches to the walking clip at once. Its
    // distance is also measured only then.
    After(kWaveSeconds, [this, getIn] { WalkAt(kStrollingSpeed, endPos).OnComplete(getIn); });
}

// The legs have fixed times, not speeds: 1 second and then 2, however far apart the points are.
// Without a medPos the second leg never starts.
void AHaracterController::GoToPos(const Ref<SceneObject>& medPos, const Ref<SceneObject>& _endPos, bool postEvent) {
    mediumPos = medPos;
    endPos = _endPos;
    const Action goOn = Then([this, postEvent] { WalkLastLeg(kSecondLegSeconds, postEvent); });
    WalkTo(mediumPos, kFirstLegSeconds).OnComplete(goOn);
}

void AHaracterController::GoToPos(const Ref<SceneObject>& _endPos, bool postEvent) {
    endPos = _endPos;
    WalkLastLeg(kOnlyLegSeconds, postEvent);
}

void AHaracterController::WalkLastLeg(float seconds, bool postEvent) {
    WalkTo(endPos, seconds).OnComplete(Then([this, postEvent] {
        // The negative x of the default scale mirrors the figure, and 0.5 halves it, but only on
        // arrival, so it walks at its former scale.
        Self()->SetLocalScale(_outInStreetScale);
        // Comes before the event, so that it can't overwrite a clip that a listener sets.
        Idle();
        if (postEvent) comeUpToPos()();
    }));
}

Tween AHaracterController::WalkTo(const Ref<SceneObject>& point, float seconds, Ease ease) {
    // Leaves the current clip running. Callers still chain OnComplete to the empty tween, and that
    // step never runs.
    if (!point) {
        Log::Error(Name() + " has no point to walk to");
        return {};
    }
    SetAnimation("Walk");
    return MoveTo(Self(), point->Position(), seconds).SetEase(ease);
}

Tween AHaracterController::WalkAt(float unitsPerSecond, const Ref<SceneObject>& point) {
    // Ten units at a speed of 5 take 2 seconds. A missing point counts as distance 0 here and is
    // left for WalkTo to report.
    const float distance = point ? glm::distance(Self()->Position(), point->Position()) : 0;
    return WalkTo(point, distance / unitsPerSecond);
}

// The murmur loops, so the delayed step has to stop it. `ended` is called only then, after Idle,
// so a listener may start the next clip or walk.
void AHaracterController::Talk(float seconds, Callback& (*ended)()) {
    SetAnimation("talk");
    AudioPlayer::Instance()->Play(kMurmur, 0, /*loop=*/true);
    After(seconds, [this, ended] {
        AudioPlayer::Instance()->Stop(kMurmur);
        Idle();
        ended()();
    });
}

// Hairstyles

void AHaracterController::LoadHairs() {
    // The empty path would stand for every template of the game.
    if (!pathHairs.empty()) loadedHairStyles = Resources::LoadAll<SceneObject>(pathHairs);
}

// Does not remove the hairstyle worn before, nor update the member that the parameter hides;
// ChangeHairstyle does both. An index outside the list, a negative one included, makes at() throw.
void AHaracterController::SetHairStyle(int index) {
    startHairSryle = Instantiate(loadedHairStyles.at(std::size_t(index)), head);
    startHairSryle->SetLocalAngle(0); // straight on the head, however that is tilted just now
    startHairSryle->SetLocalScale(kHairstyleScale);
    startHairSryle->SetLocalPosition(hairPosition);
    animator->SetAttachment(kTuftSlot, "");
}

void AHaracterController::ChangeHairstyle() {
    if (loadedHairStyles.empty()) return;
    // Wraps round: with three styles, 2 is followed by (2 + 1) % 3 = 0. The check above keeps the
    // divisor from being zero.
    index = (index + 1) % int(loadedHairStyles.size());
    // Has to come first, as SetHairStyle overwrites the only reference kept here to the old one.
    Destroy(startHairSryle);
    SetHairStyle(index);
}

void AHaracterController::DelayChangeHairstyle() {
    DelayedCall(this, kElixirSeconds, &AHaracterController::ChangeHairstyle);
}

void AHaracterController::DestroyHairComponents() {
    if (startHairSryle) Destroy(startHairSryle->GetComponent<Hair>());
}

} // namespace game
