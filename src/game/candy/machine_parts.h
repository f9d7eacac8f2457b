#pragma once

#include "engine/input/pointer_events.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"

namespace game {

using namespace engine;

/// The sparkles of the candy scene: where the finger touches a candy, and at both candies of a linked pair.
class C_Particl : public Component {
public:
    /// The one created last.
    static inline Ref<C_Particl> Instance;

    Ref<SceneObject> StarPS_0, StarPS_1, StarPS_2;

    void digit_down(const Ref<SceneObject>& candy);
    void f_Line_end_amim2(const Ref<SceneObject>& a, const Ref<SceneObject>& b);

    void Describe(Fields& fields) override;
    void WhenCreated() override { Instance = this; }
    void WhenStarted() override;
};

/// A spring in the machine that catches one candy and throws it up when pressed.
class C_prugina : public Component, public CollisionListener, public PointerDownListener {
public:
    static constexpr Vec3 poz_konfe{3.13f, -3.48f, 0};
    static constexpr float kTravel = 0.8f, kLift = 1.2f;
    static constexpr Vec2 kThrow{0, 2};

    Ref<SceneObject> ruchka_active, ruchka_negative;
    Ref<SceneObject> konfe;

    bool IsLoaded() const { return _loaded; }

    void Describe(Fields& fields) override;
    void WhenStarted() override { ShowLoaded(false); }
    void WhenHit(Collider& other) override;
    void WhenPointerDown(const PointerEvent& event) override;

private:
    void ShowLoaded(bool loaded);
    void MoveBy(float dy);

    bool _loaded = false;
};

/// Counts the frames of every second, so that slow devices can be given lighter effects.
class FPSchecker : public Component {
public:
    float frequency = 1;
    int intFps = 0;

    int GetFPS() const { return intFps; }
    void StopCorou() { StopRoutines("FPS"); }

    void Describe(Fields& fields) override;
    void WhenStarted() override { StartRoutine(FPS(), "FPS"); }

private:
    Routine FPS();
};

} // namespace game
