#pragma once

#include "engine/input/pointer_events.h"
#include "engine/render/particle_system.h"
#include "engine/sound/sound_clip.h"
#include "game/characters/eyes.h"

namespace game {

/// A curl that gives way to a tool, and springs back.
class SampleCurl : public engine::Component {
public:
    /// `way` is how far the tool has just moved, in the world.
    void Stroke(engine::Vec2 way);

    void WhenCreated() override { _restAngle = Self()->LocalAngle(); }

private:
    float _restAngle = 0;
};

/// The sample's client: she watches the tool in hand, and her hair takes foam.
class SampleClient : public engine::Component {
public:
    void Watch(const engine::Ref<engine::SceneObject>& tool, std::string_view reaction,
               const engine::Ref<engine::SoundClip>& voice);
    void Relax();
    /// Leaves one bubble, if there is hair at the point.
    void Lather(engine::Vec2 point);
    /// Washes the foam off the curls at and below the point.
    void Rinse(engine::Vec2 point);

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<SceletonUtilityEyeConstraintExt> _eyes;
    engine::Ref<engine::SceneObject> _foam;
};

/// A tool that a finger carries from its shelf over the hair, and that flies home when it is let go.
class SampleTool : public engine::Component,
                   public engine::PointerDownListener,
                   public engine::DragListener,
                   public engine::PointerUpListener {
public:
    enum class Effect { None, Lather, Rinse };

    void WhenPointerDown(const engine::PointerEvent& event) override;
    void WhenDragged(const engine::PointerEvent& event) override;
    void WhenPointerUp(const engine::PointerEvent& event) override;

    void Describe(engine::Fields& fields) override;
    void WhenCreated() override;

private:
    engine::Ref<SampleClient> _client;
    engine::Ref<engine::ParticleSystem> _trail;
    engine::Ref<engine::SoundClip> _voice;
    std::string _reaction;
    Effect _effect = Effect::None;
    engine::Vec2 _home{0};
};

} // namespace game
