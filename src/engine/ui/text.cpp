/*
 * Lays the words out in two separate blocks, one for the area being painted and one without bounds
 * for the preferred size, so measuring does not disturb what is shown.
 */
#include "engine/ui/text.h"

namespace engine {

void Text::Paint(Painter& painter, const Affine& placement, const Rect& area, Color tint) {
    // Must come first, as both the drawing and the caret's place are read from this block.
    _shown.Set(text, style, area);
    _shown.Draw(painter, placement, tint);
    if (showsCaret) painter.DrawRect(nullptr, placement, _shown.Caret(), tint);
}

Vec2 Text::PreferredSize() const {
    TextStyle natural = style;
    // Best fit is switched off too, so `fontSize` alone sets the scale.
    natural.wrap = natural.bestFit = false;
    _unbounded.Set(text, natural, {});
    return _unbounded.Size();
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text)("font", style.font)("fontSize", style.fontSize)("alignment", style.alignment);
    fields("bold", style.bold)("richText", style.richText)("wrap", style.wrap);
    fields("bestFit", style.bestFit)("minSize", style.minSize)("maxSize", style.maxSize);
    fields("outline", style.outline)("outlineColor", style.outlineColor);
}

} // namespace engine
