#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Words in an interface rectangle. In content the members of its style are fields of its own:
///
///     Text: {text: "12", fontSize: 48, bold: true, alignment: MiddleCenter, outline: 3, outlineColor: "#7A3B69"}
class Text : public Graphic {
public:
    /// UTF-8. Change it, or the style, at any time.
    std::string text;
    TextStyle style;
    /// For the input field that it belongs to.
    bool showsCaret = false;

    void Paint(Painter& painter, const Affine& placement, const Rect& area, Color tint) override;
    /// At `fontSize`, with no line wrapped.
    Vec2 PreferredSize() const override;

    void Describe(Fields& fields) override;

private:
    TextBlock _shown;
    mutable TextBlock _unbounded;
};

} // namespace engine
