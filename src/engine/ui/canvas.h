#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// Paints the graphics on and below its object, in hierarchy order. A root canvas places, scales and sizes its object
/// to cover the screen. One inside another only gives its branch an order of its own, free of the masks above it.
class Canvas final : public Drawable {
public:
    /// An overlay is drawn over all cameras, and its world units are pixels. A camera canvas lies in the world.
    enum class Mode { Overlay, Camera };

    Mode mode = Mode::Overlay;
    /// While this one is off or not given, the main camera; without any, the canvas is an overlay.
    Ref<Camera> camera;
    /// The screen that it was designed for. All of that stays in sight, unless `match` is given.
    Vec2 referenceSize{1280, 720};
    /// Keeps the reference's width (0), its height (1), or a blend of the two.
    std::optional<float> match;

    /// The nearest one on or above the object.
    static Ref<Canvas> Of(const Ref<SceneObject>& object) { return object->GetComponentInParents<Canvas>(); }
    static LiveList<Canvas>& Live();

    /// Pixels to a unit of the canvas.
    float ScaleFactor() const;
    /// None for an overlay.
    Ref<Camera> ViewCamera() const { return Root()._viewCamera; }
    Affine WorldToScreen() const;
    /// A screen point in the own space of an object on this canvas.
    Vec2 ScreenToLocal(Vec2 screenPoint, const SceneObject& object) const;

    /// Follows the screen and the camera. Happens by itself twice a frame; call it to see changed settings at once.
    void Fit();

    bool IsSeenBy(const Camera* viewer) const override { return ViewCamera() == viewer; }
    void Draw(Painter& painter) override;

    void Describe(Fields& fields) override;
    void WhenLoaded() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenParentChanged(Keep) override { Fit(); }

private:
    const Canvas& Root() const;
    void FitTo(const Ref<Camera>& viewCamera);
    Ref<Camera> ChooseCamera(const Ref<Camera>& main) const;

    Ref<Camera> _viewCamera;
};

/// While enabled, hides what its object and those below it paint outside its rectangle, from eye and finger.
class Mask final : public Component {
public:
    void WhenLoaded() override { UiRect::On(Self()); }
    void WhenCreated() override { UiRect::On(Self()); }
};

} // namespace engine
