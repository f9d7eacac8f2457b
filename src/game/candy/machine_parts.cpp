/*
 * Holds the small independent parts of the candy scene: sparkle effects, a spring that catches and
 * throws a candy, and a frame counter. They share no state; the spring alternates between WhenHit,
 * which loads it, and WhenPointerDown, which empties it.
 */
#include "game/candy/machine_parts.h"

#include <cmath>

#include "engine/scene/fields.h"

#include "engine/core/clock.h"

namespace game {

namespace {

constexpr int kSparkleOrder = 80;

// The effect is made active before Play because WhenStarted switches the sparkles off. Depth is
// set to 0 whatever the candy's own is.
void PlayAt(const Ref<SceneObject>& effect, Vec3 at) {
    if (!effect) return;
    effect->SetPosition({at.x, at.y, 0});
    effect->SetActive(true);
    if (const auto system = effect->GetComponent<ParticleSystem>()) system->Play();
}

} // namespace

void C_Particl::Describe(Fields& fields) { fields("StarPS_0", StarPS_0)("StarPS_1", StarPS_1)("StarPS_2", StarPS_2); }

void C_Particl::WhenStarted() {
    for (const Ref<SceneObject>& effect : {StarPS_0, StarPS_1, StarPS_2, Self()}) {
        if (!effect) continue;
        if (const auto system = effect->GetComponent<ParticleSystem>()) system->order = kSparkleOrder;
    }
    for (const Ref<SceneObject>& effect : {StarPS_0, StarPS_1, StarPS_2, Self()})
        if (effect) effect->SetActive(false);
}

void C_Particl::digit_down(const Ref<SceneObject>& candy) { PlayAt(Self(), candy->Position()); }

void C_Particl::f_Line_end_amim2(const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
    PlayAt(StarPS_0, a->Position());
    PlayAt(StarPS_1, b->Position());
}

void C_prugina::Describe(Fields& fields) {
    fields("ruchka_active", ruchka_active)("ruchka_negative", ruchka_negative)("konfe", konfe);
}

void C_prugina::ShowLoaded(bool loaded) {
    _loaded = loaded;
    if (ruchka_active) ruchka_active->SetActive(loaded);
    if (ruchka_negative) ruchka_negative->SetActive(!loaded);
}

void C_prugina::MoveBy(float dy) {
    const Vec3 at = Self()->LocalPosition();
    Self()->SetLocalPosition({at.x, at.y + dy, 0});
}

void C_prugina::WhenHit(Collider& other) {
    // One candy at a time: while konfe is set, further hits are ignored, so the spring is not
    // pushed down twice.
    if (konfe || !other.GetBody()) return;
    konfe = other.GetBody()->Self();
    MoveBy(-kTravel);
    konfe->SetLocalPosition(poz_konfe);
    ShowLoaded(true);
}

void C_prugina::WhenPointerDown(const PointerEvent& /*event*/) {
    if (!_loaded) return;
    // The spring moves back up and unloads even if konfe has become empty; just the throw is left
    // out. The 0.8 added below cancels the 0.8 taken off in WhenHit.
    if (konfe) {
        const Vec3 at = konfe->LocalPosition();
        konfe->SetLocalPosition({at.x, at.y + kLift, 0});
        if (const auto body = konfe->GetComponent<Body>()) body->AddImpulse(kThrow);
    }
    MoveBy(kTravel);
    konfe = nullptr;
    ShowLoaded(false);
}

void FPSchecker::Describe(Fields& fields) {
    fields("frequency", frequency)("intFps", intFps);
    fields.Method("StopCorou", &FPSchecker::StopCorou);
}

Routine FPSchecker::FPS() {
    for (;;) {
        // The rate uses the real time that passed, not the time asked for: 61 frames in 1.02
        // seconds give 59.8, stored as 60.
        const std::uint64_t frames = Clock::Frame();
        const double since = Clock::RealNow();
        co_await Seconds(frequency);
        const double seconds = Clock::RealNow() - since;
        // Halves go to the even number.
        if (seconds > 0) intFps = int(std::nearbyint(double(Clock::Frame() - frames) / seconds));
    }
}

} // namespace game
