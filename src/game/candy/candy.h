#pragma once

#include "engine/input/pointer_events.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using namespace engine;

/// One candy: its selection look, the finger sliding onto it, its clinks, and its way back when flung far off.
class CandyScript : public Component, public PointerEnterListener, public CollisionListener {
public:
    static constexpr Color kSelected{1, 1, 1, 1}, kUnselected{1, 1, 1, 0};

    Ref<SceneObject> particles;

    void EnableSelection(bool on);
    void SelectCandy();
    void SelectCandyFails() { EnableSelection(false); }
    bool IsSelected() const;
    static float KineticEnergy(const Body& body);

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenStarted() override { EnableSelection(false); }
    void Update() override;
    void WhenPointerEnters(const PointerEvent& event) override;
    void WhenHit(Collider& other) override;

private:
    Ref<Body> _body;
    Ref<SpriteRenderer> _renderer;
};

/// The flickering line that joins a linked pair.
class LineController : public Component {
public:
    Color c1{1, 0.92156863f, 0.015686275f, 1}, c2{1, 0, 0, 1};
    Ref<Material> materialll;
    int lengthOfLineRenderer = 20;
    float widthMin = 0.15f, widthMax = 0.25f;

    void f_drav_line(Vec3 start, Vec3 finish);
    void drav_line() { f_drav_line({0, 1, -5}, {2, 1, -5}); }
    /// Both ends at the origin: nothing shows.
    void Collapse() { f_drav_line({0, 0, 0}, {0, 0, 0}); }

    void Describe(Fields& fields) override;
    void WhenStarted() override;
    void Update() override;

private:
    Ref<engine::LineRenderer> _line;
};

/// Puts back at the origin every candy that reaches it.
class CandyReseter : public Component, public TriggerListener {
public:
    void WhenTriggerEntered(Collider& other) override;
};

/// Pulls the bodies inside it down a little harder.
class GravityController : public Component, public TriggerListener {
public:
    static constexpr Vec2 kPull{0, -0.5f};

    void WhileInTrigger(Collider& other) override;
    void WhenTriggerLeft(Collider& other) override;
};

/// A candy-like picture that answers a press with its animation.
class CandyAnimController : public Component {
public:
    void WhenStarted() override;
    void Update() override;
    void AnimEnd();
    void BoomCandysEffect();
    void ColiderOn();
    void Describe(Fields& fields) override;

private:
    Ref<Collider> _collider;
};

/// Turns a candy's collider on from an animation.
class CandyColiderCtrl : public Component {
public:
    Ref<Collider> candyCol;

    void CandyColOn() {
        if (candyCol) candyCol->SetEnabled(true);
    }
    void PlaySoundCrack() {}
    void PlaySoundShatter() {}
    void Describe(Fields& fields) override;
};

} // namespace game
