#pragma once

#include <array>
#include <variant>
#include <vector>

#include "engine/text/text_block.h"

namespace engine {

/// What an overlay's controls looked like at its last step, kept for the frames that are drawn. In screen pixels.
class GuiPicture {
public:
    using Triangle = std::array<Vertex, 3>;

    void Clear();
    void AddTriangle(const Triangle& corners) { _strokes.emplace_back(corners); }
    void AddTexture(const Ref<Texture>& texture, const Rect& area, Color tint);
    void AddText(std::string_view text, const TextStyle& style, const Rect& area);
    void PushClip(const Rect& area) { _strokes.emplace_back(ClipBegin{area}); }
    void PopClip() { _strokes.emplace_back(ClipEnd{}); }

    void Paint(Painter& painter);

private:
    struct Stretched {
        Ref<Texture> texture;
        Rect area;
        Color tint;
    };
    struct Caption {
        std::size_t index;
    };
    struct ClipBegin {
        Rect area;
    };
    struct ClipEnd {};

    static void Paint(Painter& painter, const Triangle& triangle) { painter.DrawPolygon(nullptr, triangle); }
    static void Paint(Painter& painter, const Stretched& picture);
    void Paint(Painter& painter, Caption caption) { _texts[caption.index].Draw(painter, {}, kWhite); }
    static void Paint(Painter& painter, const ClipBegin& clip) { painter.PushClip(clip.area); }
    static void Paint(Painter& painter, ClipEnd) { painter.PopClip(); }

    std::vector<std::variant<Triangle, Stretched, Caption, ClipBegin, ClipEnd>> _strokes;
    /// They outlast `Clear`, so that a label which stays the same is not laid out again.
    std::vector<TextBlock> _texts;
    std::size_t _textsInUse = 0;
};

} // namespace engine
