#pragma once

#include <memory>

#include "engine/render/painter.h"
#include "engine/text/text_style.h"

namespace engine {

/// A text in a rectangle, ready to be painted. It is laid out anew only when something has changed, and rendered only
/// when it is seen, at the size that it has on the screen.
class TextBlock {
public:
    TextBlock();
    TextBlock(TextBlock&&) noexcept;
    TextBlock& operator=(TextBlock&&) noexcept;
    ~TextBlock();

    /// Cheap to repeat with the same values.
    void Set(std::string_view text, const TextStyle& style, const Rect& area);

    /// What the lines cover.
    Vec2 Size() const;
    /// The style's, or the one that fits best.
    float FontSize() const;
    /// A thin bar after the last line, where the next letter would go.
    Rect Caret() const;

    /// `placement` takes the area to the world. Colour tags and the outline keep only the opacity of `color`.
    void Draw(Painter& painter, const Affine& placement, Color color);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace engine
