#pragma once

#include "engine/core/guard.h"
#include "engine/render/texture.h"
#include "engine/text/text_style.h"

namespace engine {

class GuiPicture;

/// A part of the screen in pixels from the top left, y downwards.
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

/// The controls of the immediate-mode GUI. Each call shows one for this frame, over those before it, and answers with
/// what the pointer did to it. A `GuiOverlay` is handed one.
class Gui {
public:
    static constexpr float kScrollBarWidth = 20;

    /// Copy one and change it for a style of your own.
    static TextStyle LabelStyle();
    static TextStyle ButtonStyle();
    /// Where the first finger is, in the coordinates of `GuiRect`.
    static Vec2 Pointer();

    void Label(const GuiRect& area, std::string_view text, const TextStyle& style = LabelStyle());
    /// A dark pane, to read labels against.
    void Box(const GuiRect& area);
    /// Stretched over the area. An empty handle shows nothing.
    void Picture(const GuiRect& area, const Ref<Texture>& texture, Color tint = kWhite);

    /// True in the frame in which a finger that landed on it lifts from it.
    bool Button(const GuiRect& area, std::string_view text, const TextStyle& style = ButtonStyle());
    bool InvisibleButton(const GuiRect& area);
    /// A button that looks pressed while it is on. Answers with the new state.
    bool Toggle(const GuiRect& area, bool on, std::string_view text, const TextStyle& style = ButtonStyle());
    /// Answers with the new value; with the given one, even outside the range, while nobody touches it.
    float HorizontalSlider(const GuiRect& area, float value, float left, float right);

    /// Shows the controls of `content`, placed from the content's top left, moved up by `scroll` and cut to the area.
    /// Content that is higher than the area gets a bar at the right edge. Answers with the new `scroll`, within range.
    template <std::invocable Content>
    float ScrollView(const GuiRect& area, float scroll, float contentHeight, Content&& content) {
        const Vec2 outerOrigin = _origin;
        scroll = BeginScrollView(area, scroll, contentHeight);
        Guard("Scroll view", content);
        EndScrollView(outerOrigin);
        return scroll;
    }

private:
    friend class GuiOverlay;
    /// The number tells the controls of one overlay from those of the next.
    Gui(GuiPicture& picture, int overlayNumber);

    /// Runs `build` between the beginning and the end of the library's frame.
    static void RunFrame(void (*build)());
    /// Puts the library's next control there, and answers with a name for it.
    const char* Place(const GuiRect& area);
    /// Moves what the library has drawn since the last call into the picture.
    void KeepShapes();
    Rect OnScreen(const GuiRect& area) const;
    float BeginScrollView(const GuiRect& area, float scroll, float contentHeight);
    float ScrollBar(const GuiRect& area, float scroll, float contentHeight);
    void EndScrollView(Vec2 outerOrigin);

    GuiPicture& _picture;
    int _overlayNumber, _controls = 0, _keptIndices;
    std::string _controlName;
    Vec2 _origin{0};
};

} // namespace engine
