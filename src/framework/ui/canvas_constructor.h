#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

namespace MOX {

/// Builds plain interfaces in code, all of one look. An instance is a root rectangle to build in.
class CanvasConstructor {
public:
    using RectRef = engine::Ref<engine::UiRect>;
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using TextRef = engine::Ref<engine::Text>;

    /// An anchored position and a size offset.
    struct Frame {
        float x = 0, y = 0, width = 0, height = 0;
    };

    /// The parts of a two-state switch. It lives as long as its toggle.
    class ChangeToggle {
    public:
        ChangeToggle(engine::Ref<engine::Image> flag, TextRef caption, engine::Ref<engine::Toggle> control)
            : background(flag), label(caption), toggle(control) {}

        const engine::Ref<engine::Image> background;
        const TextRef label;
        const engine::Ref<engine::Toggle> toggle;
        engine::Event<ChangeToggle&, bool> OnChangeEvent;

        /// Shows the state, and tells of it.
        void OnChange(bool isOn);
    };

    /// Stretched over `canvasRect`.
    CanvasConstructor(std::string nameObj, const RectRef& canvasRect);

    ObjectRef baseObject;
    RectRef baseTran;

    static engine::Ref<engine::Canvas> CreateCanvas(std::string nameObj, engine::Canvas::Mode renderMode,
                                                    RectRef& rectTransform);
    static RectRef CreateCanvas(std::string nameObj, engine::Canvas::Mode renderMode, int sortingOrder);
    /// An overlay below those of the scene.
    static RectRef CreateSimpleCanvas();
    static void CreateEventSystemIfNotExist();

    static ObjectRef AddObject(std::string name, const RectRef& parent, RectRef& rectTran);
    static ObjectRef AddObject(std::string name, const RectRef& parent, RectRef& rectTran,
                               const engine::Anchors& anchor, const Frame& rect, float pivotX = 0.5f,
                               float pivotY = 0.5f);
    static ObjectRef AddObject(std::string name, const RectRef& parent, const engine::Anchors& anchor,
                               const Frame& rect, float pivotX = 0.5f, float pivotY = 0.5f);

    static RectRef AddHorizontal(const RectRef& parent);
    /// Across the parent, `positionY` below its top.
    static RectRef AddHorizontal(const RectRef& parent, float height, float positionY);
    static RectRef AddVertical(const RectRef& parent);

    static TextRef AddText(const RectRef& parent, const engine::Anchors& anchor, const Frame& rect, float pivotX = 0.5f,
                           float pivotY = 0.5f);
    static TextRef AddText(const RectRef& parent, engine::Vec2 anchorMin, engine::Vec2 anchorMax, float height = 0);
    /// Across the parent, `positionY` below its top.
    static TextRef AddText(std::string label, const RectRef& parent, float height, float positionY);

    static engine::Ref<engine::Button> AddButton(const RectRef& parent, std::string label, engine::Action onClick);
    /// `onChange` hears later changes only.
    static engine::Ref<engine::Toggle> AddToggle(const RectRef& parent, std::string label, bool isOn,
                                                 engine::Handler<ChangeToggle&, bool> onChange);
    /// A view that scrolls up and down, for the caller to place. Answers with its content.
    static RectRef AddRectView(const RectRef& parent, float contentHeight, RectRef& viewTran);
    static engine::Ref<engine::InputField> AddInputField(const RectRef& parent);

private:
    static inline engine::Ref<engine::Font> defaultFont;
};

} // namespace MOX
