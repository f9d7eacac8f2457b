#pragma once

#include "engine/scene/component.h"

namespace engine {

/// An orthographic view of the world that fills the screen. The live cameras draw in turn, by rising `depth`.
class Camera : public Component {
public:
    /// Half the view's height, in world units.
    float size = 5;
    float depth = 0;
    Color background = kWhite;
    /// Off for a camera that draws over what the one before it drew.
    bool clears = true;

    /// The first live camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    /// The live cameras, in drawing order.
    static const std::vector<Ref<Camera>>& All();

    float Aspect() const;
    /// What it sees of the world. Cameras do not turn.
    Rect View() const;
    /// The point's z is its distance from the camera.
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    Vec3 ScreenToWorld(Vec2 screenPoint) const { return ScreenToWorld(Vec3(screenPoint, 0)); }
    Vec3 WorldToScreen(Vec3 worldPoint) const;

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace engine
