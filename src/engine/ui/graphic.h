#pragma once

#include "engine/render/painter.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// What an interface object shows in its rectangle. Its canvas paints it, before the object's children.
/// An object has one at most, and is given a `UiRect` if it has none.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Whether a finger hits its rectangle, however clear the colour.
    bool takesHits = true;

    Ref<UiRect> GetRect() const { return UiRect::On(Self()); }

    /// `placement` takes `area` to the world. `tint` is the colour, with what groups and controls do to it.
    virtual void Paint(Painter& painter, const Affine& placement, const Rect& area, Color tint) = 0;
    /// The size that a layout gives it when there is room.
    virtual Vec2 PreferredSize() const { return Vec2(0); }

    void Describe(Fields& fields) override { fields("color", color)("takesHits", takesHits); }
    void WhenLoaded() override { UiRect::On(Self()); }
    void WhenCreated() override { UiRect::On(Self()); }
};

} // namespace engine
