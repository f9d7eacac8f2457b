#pragma once

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "game/characters/sprites_reorder.h"
#include "game/common/quendel_helpers.h"
#include "game/common/vocabulary.h"

namespace game {

inline bool IsInSalon() { return SceneLoader::GetCurrentScene() == Scenes::InSalon; }

/// Base of every animated character: the clips, walks and hairstyles that the scenes ask of it.
/// Its walks and waits are tweens in game time. A new walk does not stop an earlier one, and a walk whose point is
/// missing logs an error and never ends.
class AHaracterController : public Component {
public:
    // Shared by all characters. Each ends a step of a scene, but for the first, which begins `MoveToTable`.
    static Callback& startGo();
    static Callback& backingOut();
    static Callback& comeUpToTable();
    static Callback& comeUpToCar();
    static Callback& comeUpToPos();
    static Callback& partnerComeIn();
    static Callback& stopTalk();

    Ref<SpriteRenderer> flower;
    /// The parent of the hairstyle.
    Ref<SceneObject> head;
    Ref<SceneObject> GlassesParent, BantsParent, BusiParent;
    /// The children of those three, for a character that was created in the salon.
    std::vector<Ref<SceneObject>> HatsBants, KravatsBusi, Glasses;
    Gender sex = Gender::male;
    Personage personType = Personage::DogBoy;
    Vec3 hairPosition{0};
    /// The resource folder of its hairstyles.
    std::string pathHairs;
    Ref<Skeleton> animator;
    Ref<Collider> coll;
    Ref<SceneObject> startPos, endPos, mediumPos;
    Ref<SpritesReorder> reorder;
    /// The hairstyle that it wears, if any.
    Ref<SceneObject> startHairSryle;
    std::vector<Ref<SceneObject>> loadedHairStyles;
    int index = 0;

    /// Loops the clip. One that already loops runs on, so a tool may ask for it on every step of a drag.
    void SetAnimation(const std::string& animName) { animator->KeepLooping(animName); }
    void Idle() { SetAnimation("Idle3"); }
    void SetSkeleton(const Ref<Skeleton>& skeleton) { animator = skeleton; }
    void ShowFlower(bool show) { flower->SetEnabled(show); }

    /// Walks to `startPos` and talks; then `comeUpToTable`.
    void MoveToTable();
    /// Walks there; then `GetOutFromSalon`.
    void GoToPosOutSalon(const Ref<SceneObject>& _endPos);
    /// Says goodbye; then `stopTalk`.
    void GetOutFromSalon();
    /// Turns round and walks to `endPos`; then `backingOut`.
    void RotateAndGoOutFromSalon();
    /// Waves, walks there and disappears; then `comeUpToCar`.
    void GetInCar(const Ref<SceneObject>& _endPos);
    /// Walks there and turns round, small; then `comeUpToPos`, if `postEvent`.
    void GoToPos(const Ref<SceneObject>& medPos, const Ref<SceneObject>& _endPos, bool postEvent);
    void GoToPos(const Ref<SceneObject>& _endPos, bool postEvent);

    // The greeting in the street, which only a male or a female person knows.

    /// The partner walks up and greets; then `partnerComeIn`.
    virtual void GoToPosPartner(const Ref<SceneObject>& /*_endPos*/, KindOfGreeting /*kindGreeting*/) {}
    /// The client answers.
    virtual void ChoiseAnswer(KindOfGreeting /*kindOfpartnerGreeting*/) {}
    /// Either of them leaves.
    virtual void MoveGetOutAfterAnswer(KindOfGreeting /*kindOfpartnerGreeting*/, const Ref<SceneObject>& /*getOutPos*/,
                                       bool /*isClient*/) {}

    void LoadHairs();
    /// Puts on one of `loadedHairStyles`, in place of the tuft that is drawn on the head.
    void SetHairStyle(int index);
    /// Takes the hair model off the hairstyle; the curls stay as they are.
    void DestroyHairComponents();
    /// Neither has anything to do: the eyes come to rest by themselves once their target has gone.
    void SetEyesInStartPosDestroyEyesConstr() {}
    void SetEyesInStartPos() {}

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

protected:
    static void PostPartnerComeInEvent() { partnerComeIn()(); }

    /// Empty when the point is missing.
    Tween WalkTo(const Ref<SceneObject>& point, float seconds, Ease ease = Ease::Linear);
    /// A step that is dropped when this is destroyed.
    Action Then(std::invocable auto step) { return {this, std::move(step)}; }
    void After(float seconds, std::invocable auto step) { DelayedCall(this, seconds, Then(std::move(step))); }

private:
    Tween WalkAt(float unitsPerSecond, const Ref<SceneObject>& point);
    void Talk(float seconds, Callback& (*ended)());
    void WalkLastLeg(float seconds, bool postEvent);
    void ChangeHairstyle();
    void DelayChangeHairstyle();

    Vec3 _outInStreetScale{-0.5f, 0.5f, 1};
    Vec3 _outSalonScale{1.2f, 1.2f, 1};
};

} // namespace game
