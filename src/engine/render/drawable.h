#pragma once

#include "engine/core/live_list.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {

/// A component that is drawn while it is live: by sorting layer, then order, then from far to near.
class Drawable : public Component {
public:
    int sortingLayer = 0;
    int order = 0;

    /// With no camera: whether it is an overlay, drawn after all cameras with a pixel for a world unit.
    virtual bool IsSeenBy(const Camera* camera) const { return camera != nullptr; }
    /// Changes no scene object. In playtest most frames are never drawn.
    virtual void Draw(Painter& painter) = 0;

    static LiveList<Drawable>& All();

    void Describe(Fields& fields) override;
    void WhenEnabled() override { All().Add(this); }
    void WhenDisabled() override { All().Remove(this); }
};

} // namespace engine
