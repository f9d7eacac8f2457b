/*
 * Runs the behaviour of the candies and of the props around them in the machine. A held finger
 * that slides onto a candy is passed to the active CandyController, which decides on links and
 * calls back to switch the candy's look. The colour of a candy's renderer doubles as its selection
 * state. The other components draw the line of a linked pair, act on bodies in their triggers, or
 * answer presses and animations.
 */
#include "game/candy/candy.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/candy/candy_controller.h"
#include "game/candy/machine_parts.h"
#include "game/common/audio_controller.h"

namespace game {

namespace {

constexpr int kSparkleChild = 3;

/// A clink of glass, one of five.
void Clink() { MOX::AudioController::PlaySound("glass" + std::to_string(Random::Range(1, 6))); }

bool FarOff(Vec3 p) { return p.x > 900 || p.x < -800 || p.y > 1500.5f || p.y < -1500; }

} // namespace

void CandyScript::Describe(Fields& fields) { fields("particles", particles); }

void CandyScript::WhenCreated() {
    _body = GetComponent<Body>();
    _renderer = GetComponent<SpriteRenderer>();
}

// The code counts on a candy having three children of its own, so exactly four means there are
// sparkles to remove. The removal branch is also reached with on set, when effects are reduced or
// no particles are given.
void CandyScript::EnableSelection(bool on) {
    if (on && !C_manager_kandi::Inst().lowGraphen && particles) {
        Instantiate(particles, Self())->SetLocalPosition({0, 0, 0});
    } else if (Self()->ChildCount() == kSparkleChild + 1) {
        DestroyImmediate(Self()->Child(kSparkleChild));
    }
    if (_renderer) {
        _renderer->SetEnabled(on);
        // IsSelected reads this colour back, so changing it elsewhere changes the selection too.
        _renderer->color = on ? kSelected : kUnselected;
    }
    if (Self()->ChildCount() > 2)
        if (const auto highlight = Self()->Child(2)->GetComponent<SpriteRenderer>()) highlight->SetEnabled(on);
}

// Without a renderer the candy counts as unselected: the difference is then 1 in alpha alone,
// whose square is far above the limit.
bool CandyScript::IsSelected() const {
    // The engine's approximate test of colours.
    const Color d = (_renderer ? _renderer->color : kUnselected) - kSelected;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

// A toggle, so a caller that means to select must first make sure the candy is not selected.
void CandyScript::SelectCandy() { EnableSelection(!IsSelected()); }

float CandyScript::KineticEnergy(const Body& body) {
    const float speed = glm::length(body.velocity);
    return 0.5f * body.mass * speed * speed;
}

void CandyScript::Update() {
    if (FarOff(Self()->Position())) Self()->SetPosition({0, 0, 0});
}

void CandyScript::WhenPointerEnters(const PointerEvent& /*event*/) {
    if (!Input::IsHeld()) return;
    if (const Ref<CandyController> controller = CandyController::Active()) controller->LineCreation2(Self());
    if (!C_manager_kandi::Inst().lowGraphen && C_Particl::Instance) C_Particl::Instance->digit_down(Self());
}

// With mass 1, a speed of 0.5 gives an energy of 0.125 and stays silent, while 0.6 gives 0.18 and
// passes. Of the hits that pass, about one in 24 is heard.
void CandyScript::WhenHit(Collider& /*other*/) {
    constexpr float kLoudEnough = 0.16f;
    constexpr int kOneIn = 24, kLucky = 3;
    if (C_manager_kandi::Inst().lowGraphen || !_body || KineticEnergy(*_body) <= kLoudEnough) return;
    if (Random::Range(1, kOneIn + 1) != kLucky) return;
    Clink();
    MOX::AudioControllerBase::SetSoundsVolume(0.8f);
}

void LineController::Describe(Fields& fields) {
    fields("c1", c1)("c2", c2)("materialll", materialll)("lengthOfLineRenderer", lengthOfLineRenderer);
    fields("widthMin", widthMin)("widthMax", widthMax);
    fields.Method("drav_line", &LineController::drav_line);
}

void LineController::WhenStarted() {
    // Over the jar's glass and the candies' pictures and rings, or the short stretch between two candies that touch
    // would hide behind them; under the sparkles and the flying star.
    constexpr int kLineOrder = 12;
    _line = Self()->AddComponent<engine::LineRenderer>([&](engine::LineRenderer& line) {
        line.material = materialll;
        line.startColor = c1;
        line.endColor = c2;
        line.startWidth = line.endWidth = 0.2f;
        line.order = kLineOrder;
        line.SetPointCount(lengthOfLineRenderer);
    });
}

void LineController::Update() {
    if (!_line) return;
    // New random widths each frame make the flicker and replace the 0.2 set at the start.
    _line->startWidth = Random::Range(widthMin, widthMax);
    _line->endWidth = Random::Range(widthMin, widthMax);
}

void LineController::f_drav_line(Vec3 start, Vec3 finish) {
    if (!_line) WhenStarted();
    // Points 0 and 1 exist only if the line was made with at least two.
    if (lengthOfLineRenderer < 2) return;
    _line->SetPoint(0, start);
    _line->SetPoint(1, finish);
}

void CandyReseter::WhenTriggerEntered(Collider& other) {
    if (IsCandyKind(other.Self()->tag)) other.Self()->SetPosition({0, 0, 0});
}

void GravityController::WhileInTrigger(Collider& other) {
    if (const Ref<Body> body = other.GetBody()) body->AddForce(kPull);
}

// About one exit in 49 sounds. The volume must be lowered before the clink starts; it then goes to
// the same 0.8 that WhenHit sets.
void GravityController::WhenTriggerLeft(Collider& /*other*/) {
    constexpr int kOneIn = 49, kLucky = 5;
    if (Random::Range(1, kOneIn + 1) != kLucky) return;
    MOX::AudioControllerBase::SetSoundsVolume(0.15f);
    Clink();
    MOX::AudioControllerBase::SetSoundsVolume(0.8f);
}

void CandyAnimController::Describe(Fields& fields) {
    fields.Method("AnimEnd", &CandyAnimController::AnimEnd);
    fields.Method("BoomCandysEffect", &CandyAnimController::BoomCandysEffect);
    fields.Method("ColiderOn", &CandyAnimController::ColiderOn);
}

void CandyAnimController::WhenStarted() { _collider = GetComponent<Collider>(); }

// The press is in screen coordinates, so it goes through the main camera and loses its depth
// before the flat collider is asked.
void CandyAnimController::Update() {
    if (!Input::WentDown() || !_collider || !Camera::Main()) return;
    const Vec3 point = Camera::Main()->ScreenToWorld(Input::PointerPosition());
    if (_collider->Contains(Vec2(point)))
        if (const auto animator = GetComponent<Animator>()) animator->SetTrigger("candySelect");
}

// LoadLevel is not virtual, so the base version runs whichever controller is active.
void CandyAnimController::AnimEnd() {
    Log::Info("LOAD");
    if (const Ref<CandyController> controller = CandyController::Active()) controller->LoadLevel();
}

void CandyAnimController::BoomCandysEffect() {
    if (Self()->ChildCount() > 1) Self()->Child(1)->SetActive(true);
}

void CandyAnimController::ColiderOn() {
    if (_collider) _collider->SetEnabled(true);
}

void CandyColiderCtrl::Describe(Fields& fields) {
    fields("candyCol", candyCol);
    fields.Method("CandyColOn", &CandyColiderCtrl::CandyColOn);
    fields.Method("PlaySoundCrack", &CandyColiderCtrl::PlaySoundCrack);
    fields.Method("PlaySoundShatter", &CandyColiderCtrl::PlaySoundShatter);
}

} // namespace game
