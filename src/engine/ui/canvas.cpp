/*
 * Fits canvases to the screen and paints their branches. Fitting happens on the root canvas alone:
 * it picks a camera, remembers it for the canvases nested below, and sizes, scales and places its
 * object to cover the view. Drawing walks the hierarchy from parent to child with a Look that
 * gathers tint, squash and visible area on the way down. Live canvases are also kept in a shared
 * list, which they join when enabled and leave when disabled.
 */
#include "engine/ui/canvas.h"

#include "engine/core/guard.h"
#include "engine/core/lasting.h"
#include "engine/core/screen.h"
#include "engine/scene/stage.h"
#include "engine/ui/lookup.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_group.h"

namespace engine {
namespace {

// At least one pixel each way, since sizes and scales are divided by it.
Vec2 ScreenSize() { return glm::max(Screen::Size(), 1.0f); }

/// What the objects above a graphic do to its look.
struct Look {
    /// What can be seen of the world.
    Rect visible;
    Color tint = kWhite;
    /// Within the world, for the squash of pressed controls.
    Affine distortion = {};
    // The nearest live control at or above the object; it also tints the graphics below it.
    const Selectable* control = nullptr;

    void Enter(const SceneObject& object) {
        if (const UiGroup* group = FindLive<UiGroup>(object)) tint.a *= Clamp01(group->alpha);
        const Selectable* selectable = FindLive<Selectable>(object);
        if (!selectable) return;
        control = selectable;
        // Disabled colours multiply, so a disabled control within another is tinted by both.
        if (!control->IsInteractable()) tint = tint * control->colors.disabled;
        const Vec2 squash = control->Squash();
        const UiRect* rect = Find<UiRect>(object);
        if (squash == Vec2(1) || !rect) return;
        const Vec2 middle = object.Placement() * rect->Area().Center();
        // The shift keeps the middle in place: with the middle at x = 100 and a squash of 0.9, 100
        // * 0.9 + 100 * 0.1 is 100 again.
        distortion = distortion * Affine::From(middle * (1.0f - squash), 0, squash);
    }

    // Climbs first and enters on the way back, so the outermost object comes first as it does in
    // painting. The object itself is left to PaintBranch.
    void EnterAncestorsOf(const SceneObject& object) {
        if (!object.Parent()) return;
        EnterAncestorsOf(*object.Parent());
        Enter(*object.Parent());
    }
};

void PaintGraphic(Graphic& graphic, const UiRect& rect, const Look& look, Painter& painter) {
    const Color tint = graphic.color * look.tint * (look.control ? look.control->TintOf(graphic) : kWhite);
    const Affine placement = look.distortion * graphic.Self()->Placement();
    // A placement without a determinant has flattened the rectangle to a line or a point.
    if (tint.a <= 0 || placement.Determinant() == 0 || !look.visible.Overlaps(placement * rect.Area())) return;
    Guard(graphic.Type().name, [&] { graphic.Paint(painter, placement, rect.Area(), tint); });
}

// The look is passed by value, so what a branch does to it does not reach its siblings.
void PaintBranch(const SceneObject& object, Look look, Painter& painter) {
    look.Enter(object);
    // Tints only multiply on the way down, so a fully clear one hides the whole branch.
    if (look.tint.a <= 0) return;
    const UiRect* rect = Find<UiRect>(object);
    const bool clips = rect && FindLive<Mask>(object);
    if (clips) {
        const Rect clip = look.distortion * object.Placement() * rect->Area();
        // The painter does the clipping; this copy lets graphics that are wholly outside be
        // skipped.
        look.visible = look.visible.Intersection(clip);
        painter.PushClip(clip);
    }
    if (Graphic* graphic = rect ? FindLive<Graphic>(object) : nullptr) PaintGraphic(*graphic, *rect, look, painter);
    // A child with a canvas of its own is painted when that canvas is drawn, not here.
    for (const Ref<SceneObject>& child : object.Children())
        if (child->IsActive() && !Find<Canvas>(*child)) PaintBranch(*child, look, painter);
    if (clips) painter.PopClip();
}

} // namespace

LiveList<Canvas>& Canvas::Live() { return Lasting<LiveList<Canvas>>(); }

// Climbs all the way up, so the topmost canvas wins and not the nearest.
const Canvas& Canvas::Root() const {
    const Canvas* root = this;
    for (const SceneObject* above = Self()->Parent().Get(); above; above = above->Parent().Get())
        if (const Canvas* outer = Find<Canvas>(*above)) root = outer;
    return *root;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    // A screen of 1920 by 1440 against 1280 by 720 gives ratios of 1.5 and 2. Without a match the
    // smaller one, 1.5, keeps the whole reference in sight; a match of 0 gives 1.5 and a match of
    // 1 gives 2.
    const Vec2 ratio = ScreenSize() / root.referenceSize;
    if (!root.match) return std::min(ratio.x, ratio.y);
    // Blending the powers makes a screen twice as wide and half as high come out even.
    return std::pow(ratio.x, 1 - *root.match) * std::pow(ratio.y, *root.match);
}

Affine Canvas::WorldToScreen() const {
    const Ref<Camera> viewCamera = ViewCamera();
    if (!viewCamera) return {};
    const Rect view = viewCamera->View();
    // Built from pixels to world and then inverted: with a view 20 units wide on 1000 pixels, a
    // point 5 units from its left edge is at pixel 250.
    return Affine::From(view.min, 0, view.Size() / ScreenSize()).Inverse();
}

Vec2 Canvas::ScreenToLocal(Vec2 screenPoint, const SceneObject& object) const {
    return (WorldToScreen() * object.Placement()).Inverse() * screenPoint;
}

void Canvas::Fit() { FitTo(ChooseCamera(Camera::Main())); }

Ref<Camera> Canvas::ChooseCamera(const Ref<Camera>& main) const {
    if (mode == Mode::Overlay) return nullptr;
    return camera && camera->IsEnabled() && camera->Self()->IsActive() ? camera : main;
}

void Canvas::FitTo(const Ref<Camera>& viewCamera) {
    // A nested canvas keeps its own size and place, and reads the camera from its root.
    if (&Root() != this) return;
    _viewCamera = viewCamera;
    const Rect view = viewCamera ? viewCamera->View() : Rect{Vec2(0), ScreenSize()};
    // In units of the canvas: 1920 by 1440 pixels at a factor of 1.5 is 1280 by 960.
    const Vec2 size = ScreenSize() / ScaleFactor();
    const Ref<UiRect> rect = UiRect::On(Self());
    rect->SetSize(size);
    // Scales those units to the height of the view, so an overlay gets 1440 / 960 = 1.5, its scale
    // factor.
    Self()->SetLocalScale(Vec3(view.Height() / size.y));
    // The pivot goes to the same share of the view as it has of the rectangle, so that the two
    // coincide. The depth stays as it was set.
    Self()->SetPosition({view.At(rect->Pivot()), Self()->Position().z});
}

void Canvas::Draw(Painter& painter) {
    Look look{painter.View()};
    // A nested canvas starts in the middle of the hierarchy, so groups and controls above it are
    // gathered here. Masks are not, as Enter ignores them.
    look.EnterAncestorsOf(*Self());
    PaintBranch(*Self(), look, painter);
}

void Canvas::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("mode", mode)("camera", camera)("referenceSize", referenceSize)("match", match);
}

void Canvas::WhenLoaded() {
    // ScaleFactor divides by this size.
    if (referenceSize.x <= 0 || referenceSize.y <= 0) throw std::invalid_argument("referenceSize must be positive");
    if (Self()->GetScene() != Stage::Shelf()) Fit(); // a template may yet be copied into another canvas
}

void Canvas::WhenEnabled() {
    Drawable::WhenEnabled();
    Live().Add(this);
    // In a loading scene the main camera may be a moment short of coming to life.
    const Ref<SceneObject> tagged = mode == Mode::Camera && !Camera::Main() ? FindWithTag("MainCamera") : nullptr;
    FitTo(ChooseCamera(tagged ? tagged->GetComponent<Camera>() : Camera::Main()));
}

void Canvas::WhenDisabled() {
    Drawable::WhenDisabled();
    Live().Remove(this);
}

} // namespace engine
