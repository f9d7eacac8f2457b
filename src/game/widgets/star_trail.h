#pragma once

#include "engine/render/line_renderer.h"

namespace game {

/// Sprinkles stars along a drag, and switches its object off soon after the finger has left the screen.
class DrawLine : public engine::Component {
public:
    /// The template of a sprinkle.
    engine::Ref<engine::SceneObject> stars_1;
    /// What a drawn line leaves behind. The trail of stars adds to neither.
    std::vector<engine::Vec3> pointsList;
    std::vector<engine::Ref<engine::SceneObject>> circlesList;

    /// The one created last.
    static engine::Ref<DrawLine> instance();

    /// Clears the line; when there is none, switches the object off.
    void DeleteDrawLine();
    void CleanPointsList();

    void Describe(engine::Fields& fields) override;
    void WhenCreated() override;
    void WhenStarted() override;
    void Update() override;

private:
    void FollowPointer();

    engine::Ref<engine::LineRenderer> lineRnd;
    /// Where it last sprinkled, and where the finger is.
    engine::Vec2 pos1{0}, pos2{0};
    float delete_draw_line_timer = 0;
};

/// Destroys its object once the particle system on it has played a round.
class DestroyParticles : public engine::Component {
public:
    void WhenStarted() override;
};

} // namespace game
