#pragma once

#include "engine/render/sprite_renderer.h"

namespace game {

using namespace engine;

/// Knows how a curl lay at first, and where it begins and ends.
class HairStartInform : public Component {
public:
    Quat startRotation{1, 0, 0, 0};
    /// Its tip and its root, as of the last `GetPositons`.
    Vec3 pointPosition{0}, hairPosition{0};
    Ref<SpriteRenderer> sprite;

    void GetPositons();
    float GetMaxDistance() const { return glm::distance(hairPosition, pointPosition); }

    void WhenStarted() override;
};

/// Removes a foam bubble when its animation says so, or when the client goes to be dressed.
class BubbleDectroyer : public Component {
public:
    void Destroy() { engine::Destroy(Self()); }

    void Describe(Fields& fields) override;
    void WhenStarted() override;
    void WhenDisabled() override;
};

/// A clipping: it spins as it falls, and fades away.
class HairPartDestroyer : public Component {
public:
    /// Begins the fade.
    void Destroy();

    void WhenStarted() override;
    void FixedUpdate() override;

private:
    Ref<SpriteRenderer> sprite;
};

/// Swings a hairstyle against the turning of the head, and lets it settle when the head rests.
class HairsMover : public Component {
public:
    void WhenStarted() override;
    void Update() override;

private:
    void WatchHead();

    Quat startRotation{1, 0, 0, 0}, startHeadRotation{1, 0, 0, 0}, lastHeadRotation{1, 0, 0, 0};
    Ref<SceneObject> head;
    float timer = 0;
};

} // namespace game
