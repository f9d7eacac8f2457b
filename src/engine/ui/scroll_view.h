#pragma once

#include "engine/ui/scroll_bar.h"

namespace engine {

/// Lets a finger push `content` about within the rectangle of the content's parent, which usually has a `Mask`.
/// It glides and springs in real time. Code may move the content as well.
class ScrollView : public Component,
                   public PointerEnterListener,
                   public DragBeginListener,
                   public DragListener,
                   public DragEndListener {
public:
    Ref<UiRect> content;
    bool horizontal = true, vertical = true;
    /// It can be pulled past its ends, and springs back.
    bool elastic = true;
    /// It glides on when let go.
    bool inertia = true;
    /// With the normalised position, late in a frame in which the content has moved.
    Event<Vec2> scrolled;

    /// The bar serves the axis along which it lies. Its object is switched off while there is nothing to scroll.
    void SetBar(const Ref<ScrollBar>& bar);

    /// From (0, 0), which shows the content's lower left, to (1, 1). 0 along an axis on which all of it fits.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalPosition(float position) { SetAxisPosition(0, position); }
    void SetVerticalPosition(float position) { SetAxisPosition(1, position); }

    void Describe(Fields& fields) override;
    void WhenCreated() override { SetBar(_bar); }
    void LateUpdate() override;
    void WhenDisabled() override;
    void WhenPointerEnters(const PointerEvent&) override { _velocity = Vec2(0); }
    void WhenDragBegins(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;
    void WhenDragEnds(const PointerEvent&) override { _hold.reset(); }

private:
    /// Where the content was, and the finger in the view, when the drag began.
    struct Hold {
        Vec2 content, finger;
    };

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Ref<UiRect> View() const { return UiRect::On(content->Self()->Parent()); }
    Vec2 InView(Vec2 screenPoint) const;
    /// The positions that the content can rest at.
    Rect Range() const;
    Vec2 ContentPosition() const { return content->Self()->LocalPosition(); }
    void PlaceContent(int axis, float position);
    void SetAxisPosition(int axis, float normalized);
    void Glide(int axis, float seconds);
    void FollowBar(float value) { SetAxisPosition(_bar->vertical, value); }
    void UpdateBar();

    Ref<ScrollBar> _bar;
    std::optional<Hold> _hold;
    Vec2 _velocity{0};
    std::optional<Vec2> _lastPosition;
};

} // namespace engine
