#pragma once

#include "engine/gui/gui.h"
#include "engine/gui/gui_picture.h"
#include "engine/render/drawable.h"

namespace engine {

/// Base of a component that shows controls of the immediate-mode GUI, above every canvas. They do not keep the finger
/// from what lies below. A subclass that overrides `WhenEnabled` or `WhenDisabled` calls the base's.
class GuiOverlay : public Drawable {
public:
    static constexpr int kSortingLayer = 1'000'000;

    GuiOverlay() { sortingLayer = kSortingLayer; }

    /// Once a frame while it is live, after the late updates, whether or not the frame is drawn.
    virtual void ShowControls(Gui& gui) = 0;
    /// An overlay of a lower depth is drawn over one of a higher.
    void SetDepth(int depth) { order = -depth; }

    bool IsSeenBy(const Camera* camera) const final { return camera == nullptr; }
    void Draw(Painter& painter) final { _picture.Paint(painter); }
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// For the frame loop. Does nothing while no overlay is live.
    static void StepAll();

private:
    void Step(int number);

    GuiPicture _picture;
};

} // namespace engine
