#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "game/common/scene_singleton.h"

namespace game {

/// The props of the hair tools, and how strongly the tools work.
struct HairKit {
    /// Templates.
    Ref<SceneObject> HairPart, Dryer, Dust, Wind, Shower, Line, foamBrefab;
    /// In the scene: it follows every tool.
    Ref<ParticleSystem> Stars;
    /// What cutting leaves, and what growing reaches.
    float _minLength = 0, _maxLength = 1;
    /// The share of its remaining way that a curl grows, or turns, in one step.
    float _growingSpeed = 0, _rotationSpeed = 0;
    Ref<Sprite> _stragihtCurlSprite, _screwedCurlSprite;
};

/// Holds the salon's `HairKit`.
class ComponentsController : public SceneSingleton<ComponentsController>, public HairKit {
public:
    void Describe(Fields& fields) override;
    void WhenCreated() override;
};

} // namespace game
