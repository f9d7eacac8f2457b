/*
 * Records shapes, textures, texts and clips as one list of strokes and paints them in the order in
 * which they were added.
 */
#include "engine/gui/gui_picture.h"

namespace engine {

void GuiPicture::Clear() {
    _strokes.clear();
    _textsInUse = 0;
}

void GuiPicture::AddTexture(const Ref<Texture>& texture, const Rect& area, Color tint) {
    _strokes.emplace_back(Stretched{texture, area, tint});
}

void GuiPicture::AddText(std::string_view text, const TextStyle& style, const Rect& area) {
    // Blocks are reused by position: the third text of a step goes into the third block.
    if (_textsInUse == _texts.size()) _texts.emplace_back();
    _texts[_textsInUse].Set(text, style, area);
    // An index stays right when `_texts` grows and moves its blocks.
    _strokes.emplace_back(Caption{_textsInUse++});
}

void GuiPicture::Paint(Painter& painter) {
    for (const auto& stroke : _strokes) std::visit([&](const auto& each) { Paint(painter, each); }, stroke);
}

void GuiPicture::Paint(Painter& painter, const Stretched& picture) {
    if (picture.texture) painter.DrawRect(picture.texture.Get(), {}, picture.area, picture.tint);
}

} // namespace engine
