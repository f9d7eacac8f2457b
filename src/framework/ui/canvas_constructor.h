#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "framework/core/mox.h"

namespace MOX {

/// Builds plain interfaces in code, all of one look. An instance is a root rectangle to build in.
class CanvasConstructor {
public:
    using RectRef = Ref<UiRect>;
    using ObjectRef = Ref<SceneObject>;
    using TextRef = Ref<Text>;

    /// An anchored position and a size offset.
    struct Frame {
        float x = 0, y = 0, width = 0, height = 0;
    };

    /// The parts of a two-state switch. It lives as long as its toggle.
    class ChangeToggle {
    public:
        ChangeToggle(Ref<Image> flag, TextRef caption, Ref<Toggle> control)
            : background(flag), label(caption), toggle(control) {}

        const Ref<Image> background;
        const TextRef label;
        const Ref<Toggle> toggle;
        Event<ChangeToggle&, bool> OnChangeEvent;

        /// Shows the state, and tells of it.
        void OnChange(bool isOn);
    };

    /// Stretched over the service canvas, or over `canvasRect`.
    explicit CanvasConstructor(std::string nameObj);
    CanvasConstructor(std::string nameObj, const RectRef& canvasRect);

    ObjectRef baseObject;
    RectRef baseTran;

    static Ref<Canvas> CreateCanvas(std::string nameObj, Canvas::Mode renderMode, RectRef& rectTransform);
    static RectRef CreateCanvas(std::string nameObj, Canvas::Mode renderMode, int sortingOrder);
    /// An overlay below those of the scene.
    static RectRef CreateSimpleCanvas();
    static void CreateEventSystemIfNotExist();

    static ObjectRef AddObject(std::string name, const RectRef& parent, RectRef& rectTran);
    static ObjectRef AddObject(std::string name, const RectRef& parent, RectRef& rectTran, const Anchors& anchor,
                               const Frame& rect, float pivotX = 0.5f, float pivotY = 0.5f);
    static ObjectRef AddObject(std::string name, const RectRef& parent, const Anchors& anchor, const Frame& rect,
                               float pivotX = 0.5f, float pivotY = 0.5f);

    static RectRef AddHorizontal(const RectRef& parent);
    /// Across the parent, `positionY` below its top.
    static RectRef AddHorizontal(const RectRef& parent, float height, float positionY);
    static RectRef AddVertical(const RectRef& parent);

    static TextRef AddText(const RectRef& parent, const Anchors& anchor, const Frame& rect, float pivotX = 0.5f,
                           float pivotY = 0.5f);
    static TextRef AddText(const RectRef& parent, Vec2 anchorMin, Vec2 anchorMax, float height = 0);
    /// Across the parent, `positionY` below its top.
    static TextRef AddText(std::string label, const RectRef& parent, float height, float positionY);

    static Ref<Button> AddButton(const RectRef& parent, std::string label, Action onClick);
    /// `onChange` hears later changes only.
    static Ref<Toggle> AddToggle(const RectRef& parent, std::string label, bool isOn,
                                 Handler<ChangeToggle&, bool> onChange);
    /// A view that scrolls up and down, for the caller to place. Answers with its content.
    static RectRef AddRectView(const RectRef& parent, float contentHeight, RectRef& viewTran);
    static Ref<InputField> AddInputField(const RectRef& parent);

private:
    static inline Ref<Font> defaultFont;
};

} // namespace MOX
