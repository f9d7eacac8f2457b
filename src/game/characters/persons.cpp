/*
 * Plays the two sides of a street greeting and the walk away. A partner approaches, greets on
 * arrival and raises the partner event; ChoiseAnswer then holds the reply to a given greeting, and
 * MoveGetOutAfterAnswer the departure. The kind of greeting passed to each call picks the branch,
 * so the same kind has to be given to both persons. The steps are chained by delays and by the
 * ends of walks, not by a stored state. Background characters take no part and only have their
 * sprites moved back.
 */
#include "game/characters/persons.h"

#include "engine/animation/tweens.h"
#include "framework/core/collections.h"
#include "game/common/audio_player.h"

namespace game {
namespace {

using enum KindOfGreeting;

constexpr float kHesitationSeconds = 1, kHerApproachSeconds = 2, kHisApproachSeconds = 1.5f;
constexpr float kOfferSeconds = 2.25f, kReachSeconds = 0.3f;
constexpr float kHelpStep = 1, kHelpStepSeconds = 1, kRecoverySeconds = 1;
constexpr float kLeavingSeconds = 2.5f;
constexpr Ease kUsualEase = Ease::OutQuad;
constexpr int kBackgroundOrder = -10;

} // namespace

void GreetingPerson::Describe(Fields& fields) {
    AHaracterController::Describe(fields);
    fields("randPhrase", randPhrase);
}

void GreetingPerson::SayRandomPhrase() const {
    AudioPlayer::Instance()->Play(MOX::Utils::GetRandomElement(randPhrase));
}

void GreetingPerson::Approach(const Ref<SceneObject>& point, float seconds, Ease ease, const Action& greet) {
    endPos = point;
    // The greeting comes before the event, so it has already begun when listeners hear of the
    // arrival.
    const Action arrive = Then([greet] {
        greet();
        PostPartnerComeInEvent();
    });
    // With this second of hesitation she arrives 3 s after the call and he after 2.5 s. The member
    // endPos is read when the walk begins, not when it is planned.
    After(kHesitationSeconds, [=, this] { WalkTo(endPos, seconds, ease).OnComplete(arrive); });
}

void GreetingPerson::Leave(const Ref<SceneObject>& getOutPos, bool turnRound) {
    const Vec3 scale = Self()->LocalScale();
    // Negating x mirrors the figure and keeps its size: a scale of (0.5, 0.5, 1) becomes (-0.5,
    // 0.5, 1).
    if (turnRound) Self()->SetLocalScale({-scale.x, scale.y, 1});
    WalkTo(getOutPos, kLeavingSeconds, kUsualEase);
}

AFemalePerson::AFemalePerson() {
    sex = Gender::female;
    randPhrase = {"hp-34", "hp-35", "hp-36", "hp-37", "hp-38"};
}

void AFemalePerson::GoToPosPartner(const Ref<SceneObject>& _endPos, KindOfGreeting kindGreeting) {
    // A curtsy is the one greeting she makes herself; for the other kinds she has no greeting to
    // play.
    const Action greet = kindGreeting == KNIKSON ? Action(this, &AFemalePerson::Knikson) : nullptr;
    Approach(_endPos, kHerApproachSeconds, kUsualEase, greet);
}

void AFemalePerson::ChoiseAnswer(KindOfGreeting kindOfpartnerGreeting) {
    switch (kindOfpartnerGreeting) {
    case ON_KNEE:
        SayRandomPhrase();
        animator->Play("take");
        // The flower appears 0.3 s into the "take" animation, not at its start.
        return After(kReachSeconds, [this] { ShowFlower(true); });
    case IN_FAINT: AudioPlayer::Instance()->Play("hp-39"); return Help();
    case KNIKSON: SayRandomPhrase(); return Knikson();
    }
}

void AFemalePerson::MoveGetOutAfterAnswer(KindOfGreeting kindOfpartnerGreeting, const Ref<SceneObject>& getOutPos,
                                          bool isClient) {
    if (kindOfpartnerGreeting != IN_FAINT) return Leave(getOutPos, /*turnRound=*/isClient);
    Idle();
    // The same wait as in his version after a faint, so the two set off together when both are
    // called at once.
    After(kRecoverySeconds, [=, this] { Leave(getOutPos, /*turnRound=*/isClient); });
}

void AFemalePerson::Help() {
    SetAnimation("Walk");
    // She bends down only once the step of one unit to the right is done.
    const Action bendDown = Then([this] { animator->Play("help"); });
    MoveXTo(Self(), Self()->Position().x + kHelpStep, kHelpStepSeconds).OnComplete(bendDown);
}

AMalePerson::AMalePerson() { randPhrase = {"hp-40", "hp-41", "hp-42", "hp-38", "hp-37"}; }

void AMalePerson::GoToPosPartner(const Ref<SceneObject>& _endPos, KindOfGreeting kindGreeting) {
    Approach(_endPos, kHisApproachSeconds, Ease::Linear, Then([=, this] { Greet(kindGreeting); }));
}

void AMalePerson::ChoiseAnswer(KindOfGreeting kindOfpartnerGreeting) {
    // He replies to a curtsy alone; the other two kinds are greetings that he makes himself.
    if (kindOfpartnerGreeting != KNIKSON) return;
    SayRandomPhrase();
    Invitation();
}

void AMalePerson::MoveGetOutAfterAnswer(KindOfGreeting kindOfpartnerGreeting, const Ref<SceneObject>& getOutPos,
                                        bool isClient) {
    if (kindOfpartnerGreeting != IN_FAINT) return Leave(getOutPos, /*turnRound=*/isClient);
    // This only plays the animation; the delayed Leave below does the walking, and without it he
    // would stay where he is.
    GetUpAndMove(getOutPos);
    After(kRecoverySeconds, [=, this] { Leave(getOutPos, /*turnRound=*/false); });
}

void AMalePerson::Invitation() {
    animator->Play("invitation");
    // Queued, so it loops after the invitation has played out instead of cutting it off.
    animator->Queue("Idle3", /*loop=*/true);
}

void AMalePerson::Greet(KindOfGreeting kind) {
    if (kind == ON_KNEE) OfferFlower();
    if (kind == IN_FAINT) animator->Play("faint");
    if (kind == KNIKSON) Invitation();
}

void AMalePerson::OfferFlower() {
    animator->Play("on_knee");
    ShowFlower(true);
    // After 2.25 s the flower leaves his hand and he stands idle, whether or not she has answered.
    After(kOfferSeconds, [this] {
        ShowFlower(false);
        Idle();
    });
}

void BackgroundCharacter::WhenCreated() {
    // The override hides the base class's version, which has to be called by hand.
    AHaracterController::WhenCreated();
    reorder = GetComponent<SpritesReorder>();
}

// Adds -10 to each sprite's order, so the sprites keep their order among themselves.
void BackgroundCharacter::WhenStarted() { reorder->ReorderRun(kBackgroundOrder); }

} // namespace game
