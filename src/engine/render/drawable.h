#pragma once

#include <optional>

#include "engine/core/live_list.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {

/// A component with a place in the drawing order: by sorting layer, then order, then from far to near, then from old
/// to new.
class Sorted : public Component {
public:
    int sortingLayer = 0;
    int order = 0;

    /// Higher for one that was made later.
    std::uint64_t Serial() const { return _serial; }

    void Describe(Fields& fields) override;

private:
    static inline std::uint64_t _made = 0;
    std::uint64_t _serial = _made++;
};

/// Makes all that is drawn on and below its object sort as one, at its own place in the order. Groups nest.
class SortingGroup : public Sorted {
public:
    static LiveList<SortingGroup>& All();

    void WhenEnabled() override { All().Add(this); }
    void WhenDisabled() override { All().Remove(this); }
};

/// A component that is drawn while it is live.
class Drawable : public Sorted {
public:
    /// While set, nothing of it shows outside this part of the world.
    std::optional<Rect> clip;

    /// With no camera: whether it is an overlay, drawn after all cameras with a pixel for a world unit.
    virtual bool IsSeenBy(const Camera* camera) const { return camera != nullptr; }
    /// Changes no scene object. In playtest most frames are never drawn.
    virtual void Draw(Painter& painter) = 0;

    static LiveList<Drawable>& All();

    void WhenEnabled() override { All().Add(this); }
    void WhenDisabled() override { All().Remove(this); }
};

} // namespace engine
