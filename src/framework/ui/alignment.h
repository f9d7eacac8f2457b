#pragma once

#include "engine/render/camera.h"
#include "framework/core/mox.h"

namespace MOX {

/// Base of what places its object against the screen, once.
class AlignmentBase : public Component {
public:
    /// Off for an object that must wait until the camera has been sized.
    bool awakeApply = true;
    float xOffset = 0, yOffset = 0;

    virtual void SetAlignment() = 0;

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenStarted() override;
};

/// Places a world object at an edge or the centre of the camera's view.
class Alignment : public AlignmentBase {
public:
    /// With `centerRelative` the offset is a fraction of half the view; with the others, world units.
    enum class vAlignment { none, top, center, bottom, centerRelative };
    enum class hAlignment { none, left, center, right, centerRelative };

    /// `centerRelative` on both axes, whatever the anchors say.
    bool relative = false;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;

    void SetAlignment() override;
    /// For setting up a scene: takes the anchors and offsets that keep the object at this fraction of any view.
    void GetRelativePosition();

    static Vec3 CalculatePosition(Vec3 current, const Ref<Camera>& mainCamera, hAlignment horizontal,
                                  vAlignment vertical, float xOffset, float yOffset);
    static Vec2 CalculateOffsetForPosition(Vec3 position, const Ref<Camera>& mainCamera, hAlignment horizontal,
                                           vAlignment vertical);

    void Describe(Fields& fields) override;
};

namespace Utility {

/// Places a world object at an edge or the centre of what no notch hides.
class SafeAreaAlignment : public AlignmentBase {
public:
    enum class vAlignment { none, top, center, bottom };
    enum class hAlignment { none, left, center, right };

    /// Off to place it against the whole view.
    bool relativeSafeArea = true;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;

    void SetAlignment() override;

    static Vec3 CalculatePosition(Vec3 current, const Ref<Camera>& mainCamera, hAlignment horizontal,
                                  vAlignment vertical, float xOffset, float yOffset, bool relativeSafeArea);
    /// Against the whole view.
    static Vec2 CalculateOffsetForPosition(Vec3 position, const Ref<Camera>& mainCamera, hAlignment horizontal,
                                           vAlignment vertical);

    void Describe(Fields& fields) override;
};

} // namespace Utility
} // namespace MOX
