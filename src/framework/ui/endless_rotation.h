#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "framework/core/mox.h"

namespace MOX {

/// Turns its object about its own axes by the same step in every frame, paused or not.
class EndlessRotation : public Component {
public:
    /// Degrees a frame.
    Vec3 speed() const { return current_speed; }
    void SetSpeed(Vec3 degrees) {
        current_speed = degrees;
        rotate_per_frame = FromEuler(degrees);
    }

    void Describe(Fields& fields) override { fields("current_speed", current_speed); }
    void WhenCreated() override { SetSpeed(current_speed); }
    void Update() override { Self()->SetLocalRotation(glm::normalize(Self()->LocalRotation() * rotate_per_frame)); }

private:
    Vec3 current_speed{0, 0, 1};
    Quat rotate_per_frame{1, 0, 0, 0};
};

} // namespace MOX
