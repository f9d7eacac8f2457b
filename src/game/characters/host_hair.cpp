/*
 * Runs the idle host and the motion of his curls. After a delay he greets once, and the length of
 * that line decides when the repeating moves begin. One of the moves is the dryer, which sets
 * GoWind for five seconds; the other moves only set an animation trigger. Meanwhile each frame
 * sways the curls and, under wind, turns the hair near the dryer away from it.
 * HairStartInformLumpo works against both by easing its own curl back to the rotation it started
 * with.
 */
#include "game/characters/host_hair.h"

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/collections.h"
#include "game/common/audio_player.h"

namespace game {
namespace {

constexpr std::array kGreetings{"hp-1", "hp-2"};
/// The triggers of his moves; the first is the dryer's.
constexpr std::array kMoves{"Atac", "moov", "moov2", "moov3"};
// Moves are counted from 1, so move n has the trigger kMoves[n - 1], and 1 is "Atac".
constexpr int kDryerMove = 1;

constexpr float kGreetingDelay = 2, kPauseAfterGreeting = 1, kMovePeriod = 10, kDryerSeconds = 5;
constexpr float kSwayDegreesPerFrame = 0.1f, kSwayRadiansPerSecond = 5;
constexpr float kWindReach = 10, kSpringRate = 5;

/// The turn of a curl whose tip points away from the point.
Quat AwayFrom(Vec3 point, const SceneObject& curl) { return RotationZ(DirectionAngle(point - curl.Position()) + 90); }

void EaseTowards(SceneObject& curl, Quat goal, float share) {
    curl.SetRotation(BlendRotation(curl.Rotation(), goal, share));
}

} // namespace

float HairLumpo::RandPhrase() {
    lumpoAnimator->SetTrigger("talk");
    return AudioPlayer::Instance()->Play(MOX::Utils::GetRandomElement(kGreetings));
}

void HairLumpo::PlayRandAnim() {
    // Draws are repeated until the move changes: after 3 it can be 1, 2 or 4. The initial 0 is no
    // move, so the first draw always counts.
    const int previous = lastIndex;
    while (lastIndex == previous) lastIndex = Random::Range(1, int(kMoves.size()) + 1);
    ResetTriggers();
    if (lastIndex == kDryerMove)
        PlayDryer();
    else
        lumpoAnimator->SetTrigger(kMoves[std::size_t(lastIndex - 1)]);
}

void HairLumpo::ResetTriggers() {
    // An animator trigger stays set until a transition uses it, so a leftover one could start an
    // old move later.
    for (const char* move : kMoves) lumpoAnimator->ResetTrigger(move);
    for (const char* ending : {"AfterAtac", "Idel"}) lumpoAnimator->ResetTrigger(ending);
}

void HairLumpo::PlayDryer() {
    SetWind(true);
    lumpoAnimator->SetTrigger(kMoves.front());
    // Five seconds is half the move period, so a dryer started by PlayRandAnim is off again before
    // the next move.
    DelayedCall(this, kDryerSeconds, &HairLumpo::StopDryer);
}

void HairLumpo::StopDryer() {
    SetWind(false);
    // Has to precede the trigger below, because it clears "AfterAtac" too.
    ResetTriggers();
    lumpoAnimator->SetTrigger("AfterAtac");
}

void HairLumpo::SetWind(bool blows) {
    GoWind = blows;
    Wind->SetActive(blows);
}

void HairLumpo::Describe(Fields& fields) {
    fields("GoWind", GoWind)("lastIndex", lastIndex)("lumpoAnimator", lumpoAnimator)("Wind", Wind);
    fields("_rotationSpeed", _rotationSpeed);
    fields.Method("RandPhrase", &HairLumpo::RandPhrase).Method("PlayRandAnim", &HairLumpo::PlayRandAnim);
    fields.Method("ResetTriggers", &HairLumpo::ResetTriggers).Method("PlayDryer", &HairLumpo::PlayDryer);
}

void HairLumpo::WhenStarted() {
    // Taken once; a curl added later doesn't sway.
    _curls = Self()->Children();
    DelayedCall(this, kGreetingDelay, &HairLumpo::BeginIdling);
}

void HairLumpo::BeginIdling() {
    // RandPhrase speaks here, while the delay is worked out. A line of 3 s puts the first move 4 s
    // after the greeting begins, and the others follow every 10 s.
    CallRepeating(RandPhrase() + kPauseAfterGreeting, kMovePeriod, {this, &HairLumpo::PlayRandAnim});
}

// Both turn by the frame, so they must not run on, with nothing to pull back, while time stands still.
void HairLumpo::Update() {
    if (Clock::Delta() == 0) return;
    Sway();
    if (GoWind) Blow();
}

void HairLumpo::Sway() const {
    // The sine changes sign about every 0.63 s, so the small steps, at most 0.1 degrees a frame,
    // swing the curls to and fro.
    const Quat step = RotationZ(kSwayDegreesPerFrame * float(std::sin(kSwayRadiansPerSecond * Clock::Now())));
    for (const Ref<SceneObject>& curl : _curls) curl->SetRotation(curl->Rotation() * step);
}

void HairLumpo::Blow() const {
    const Vec3 source = Wind->Position();
    for (const Ref<Collider>& collider : Physics::InCircle(source, kWindReach)) {
        SceneObject& curl = *collider->Self();
        if (curl.tag != "Hair") continue;
        // Anything tagged "Hair" within reach must have a sprite renderer on the same object as
        // its collider.
        curl.GetComponent<SpriteRenderer>()->flipX = MOX::Utils::RandomBool();
        EaseTowards(curl, AwayFrom(source, curl), _rotationSpeed);
    }
}

// The share grows with the frame time: at 60 frames a second it is 5/60, about a twelfth of the
// way left.
void HairStartInformLumpo::Update() { EaseTowards(*Self(), startRotation, Clock::Delta() * kSpringRate); }

} // namespace game
