/*
 * Builds UI trees in code: the helpers create a scene object with a UiRect, add components to it
 * and hand back a reference to what the caller will need. Place is the common step that sets
 * pivot, anchors, position and size. Where a positionY is taken, it counts downwards from the
 * parent's top edge. Plain rows, columns, buttons, toggles and input fields are left unplaced, for
 * a layout or the caller to arrange.
 */
#include "framework/ui/canvas_constructor.h"

#include "engine/input/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/service_container.h"

namespace MOX {

namespace {

constexpr Color kControlColor = Color::FromBytes(190, 200, 200);
constexpr Color kOnColor = Color::FromBytes(150, 220, 160), kOffColor = Color::FromBytes(215, 160, 160);
constexpr Color kViewColor{0.8f, 0.8f, 0.8f, 0.3f};
// Fractions of the parent, with y pointing up. kTopEdge has no height of its own, so a frame's
// height on it is the real height, while a width of 0 means the parent's full width.
constexpr Anchors kLeftHalf{{0, 0}, {0.5f, 1}}, kRightHalf{{0.5f, 0}, {1, 1}}, kTopEdge{{0, 1}, {1, 1}};
constexpr Vec2 kTopCenter{0.5f, 1};
constexpr float kRowSpacing = 10, kRowMargin = 5;
constexpr int kSimpleCanvasOrder = -500;
constexpr Vec2 kSimpleCanvasSize{700};

Ref<UiRect> AddRect(std::string name, const Ref<UiRect>& parent) {
    // Without a parent the object is created with none, as CreateCanvas needs.
    return UiRect::On(SceneObject::Create(std::move(name), parent ? parent->Self() : nullptr));
}

Ref<Image> AddImage(const Ref<UiRect>& rect, Color color = kWhite) {
    return rect->Self()->AddComponent<Image>([&](Image& image) { image.color = color; });
}

void Place(const Ref<UiRect>& rect, const Anchors& anchors, const CanvasConstructor::Frame& frame, Vec2 pivot) {
    rect->SetPivot(pivot);
    rect->SetAnchors(anchors);
    rect->SetAnchoredPosition({frame.x, frame.y});
    // The size is added to the span between the anchors, so an empty frame on stretched anchors
    // covers the parent exactly.
    rect->SetSizeOffset({frame.width, frame.height});
}

Ref<Text> AddLabel(const Ref<UiRect>& control, std::string label) {
    // The label is a child stretched from corner to corner, so it follows whatever size the
    // control is given later.
    const Ref<Text> text = CanvasConstructor::AddText(control, Vec2(0), Vec2(1));
    text->text = std::move(label);
    return text;
}

} // namespace

void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
    // The flag fills the left half when on and the right half when off.
    background->GetRect()->SetAnchors(isOn ? kLeftHalf : kRightHalf);
    background->color = isOn ? kOnColor : kOffColor;
    // Comes last, so handlers find the flag already moved and coloured and may change it further.
    OnChangeEvent(*this, isOn);
}

CanvasConstructor::CanvasConstructor(std::string nameObj)
    : CanvasConstructor(std::move(nameObj), ServiceContainer::canvas()) {}

CanvasConstructor::CanvasConstructor(std::string nameObj, const RectRef& canvasRect) {
    // AddObject also fills baseTran, through its reference parameter. The empty frame makes the
    // base cover the whole canvas.
    baseObject = AddObject(std::move(nameObj), canvasRect, baseTran, Anchors::Stretch(), {});
}

Ref<Canvas> CanvasConstructor::CreateCanvas(std::string nameObj, Canvas::Mode renderMode, RectRef& rectTransform) {
    const ObjectRef object = AddObject(std::move(nameObj), nullptr, rectTransform);
    const Ref<Canvas> canvas = object->AddComponent<Canvas>([&](Canvas& made) { made.mode = renderMode; });
    // Controls on the new canvas need an event system to receive input.
    CreateEventSystemIfNotExist();
    return canvas;
}

Ref<UiRect> CanvasConstructor::CreateCanvas(std::string nameObj, Canvas::Mode renderMode, int sortingOrder) {
    RectRef rect;
    CreateCanvas(std::move(nameObj), renderMode, rect)->order = sortingOrder;
    return rect;
}

Ref<UiRect> CanvasConstructor::CreateSimpleCanvas() {
    const RectRef rect = CreateCanvas("SimpleCanvas", Canvas::Mode::Overlay, kSimpleCanvasOrder);
    const Ref<Canvas> canvas = rect->GetComponent<Canvas>();
    canvas->referenceSize = kSimpleCanvasSize;
    // Must follow the line above, since fitting works from the reference size.
    canvas->Fit();
    return rect;
}

void CanvasConstructor::CreateEventSystemIfNotExist() {
    // Keeps an existing event system, so every new canvas can ask for one without adding a second.
    if (!EventSystem::Current()) SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
}

Ref<SceneObject> CanvasConstructor::AddObject(std::string name, const RectRef& parent, RectRef& rectTran) {
    // Neither anchors nor size are set here; a caller of this overload places the rectangle
    // through `rectTran`.
    rectTran = AddRect(std::move(name), parent);
    return rectTran->Self();
}

Ref<SceneObject> CanvasConstructor::AddObject(std::string name, const RectRef& parent, RectRef& rectTran,
                                              const Anchors& anchor, const Frame& rect, float pivotX, float pivotY) {
    rectTran = AddRect(std::move(name), parent);
    Place(rectTran, anchor, rect, {pivotX, pivotY});
    return rectTran->Self();
}

Ref<SceneObject> CanvasConstructor::AddObject(std::string name, const RectRef& parent, const Anchors& anchor,
                                              const Frame& rect, float pivotX, float pivotY) {
    RectRef rectTran;
    return AddObject(std::move(name), parent, rectTran, anchor, rect, pivotX, pivotY);
}

Ref<UiRect> CanvasConstructor::AddHorizontal(const RectRef& parent) {
    const RectRef row = AddRect("Horizontal", parent);
    const Ref<RowLayout> layout = row->Self()->AddComponent<RowLayout>();
    layout->spacing = kRowSpacing;
    layout->padding = Vec2(kRowMargin);
    return row;
}

Ref<UiRect> CanvasConstructor::AddHorizontal(const RectRef& parent, float height, float positionY) {
    const RectRef row = AddHorizontal(parent);
    // The pivot is at the top, so positionY is the row's upper edge: height 70 at positionY 140
    // covers 140 to 210 below the parent's top. Stacked rows can therefore add up their heights.
    Place(row, kTopEdge, {.y = -positionY, .height = height}, kTopCenter);
    return row;
}

Ref<UiRect> CanvasConstructor::AddVertical(const RectRef& parent) {
    const RectRef column = AddRect("Vertical", parent);
    column->Self()->AddComponent<ColumnLayout>();
    return column;
}

Ref<Text> CanvasConstructor::AddText(const RectRef& parent, const Anchors& anchor, const Frame& rect, float pivotX,
                                     float pivotY) {
    // Looked up at the first text and reused for later ones; a font set beforehand is kept.
    if (!defaultFont) defaultFont = Font::Default();
    const Ref<Text> text = AddObject("Text", parent, anchor, rect, pivotX, pivotY)->AddComponent<Text>();
    text->style.font = defaultFont;
    // These are starting values for every label made here; callers change the returned text
    // afterwards, as AddInputField does.
    text->style.bestFit = true;
    text->style.alignment = TextAlignment::MiddleCenter;
    text->color = kBlack;
    return text;
}

Ref<Text> CanvasConstructor::AddText(const RectRef& parent, Vec2 anchorMin, Vec2 anchorMax, float height) {
    // With anchors that differ vertically, `height` is added to the space between them instead of
    // being the full height.
    return AddText(parent, Anchors{anchorMin, anchorMax}, Frame{.height = height});
}

Ref<Text> CanvasConstructor::AddText(std::string label, const RectRef& parent, float height, float positionY) {
    const TextRef text = AddText(parent, kTopEdge, {.y = -positionY, .height = height}, kTopCenter.x, kTopCenter.y);
    text->text = std::move(label);
    return text;
}

Ref<Button> CanvasConstructor::AddButton(const RectRef& parent, std::string label, Action onClick) {
    const RectRef rect = AddRect("Button", parent);
    AddImage(rect, kControlColor);
    // The text goes on a child object, while the rectangle itself carries the background image.
    AddLabel(rect, std::move(label));
    const Ref<Button> button = rect->Self()->AddComponent<Button>();
    button->clicked += std::move(onClick);
    return button;
}

Ref<Toggle> CanvasConstructor::AddToggle(const RectRef& parent, std::string label, bool isOn,
                                         Handler<ChangeToggle&, bool> onChange) {
    const RectRef rect = AddRect("Toggle", parent);
    AddImage(rect, kControlColor);
    const Ref<Toggle> toggle = rect->Self()->AddComponent<Toggle>();
    const Ref<Image> flag = AddImage(AddRect("Flag", rect));
    // With no size of its own, the flag takes exactly the half that ChangeToggle::OnChange anchors
    // it to.
    flag->GetRect()->SetSizeOffset(Vec2(0));
    toggle->targetGraphic = flag;
    // Set before anything listens to `changed`, so the starting state is not reported as a change.
    toggle->SetOn(isOn);

    const auto parts = std::make_shared<ChangeToggle>(flag, AddLabel(rect, std::move(label)), toggle);
    // The handler holds a share of `parts`, which keeps them alive for as long as the toggle keeps
    // the handler.
    toggle->changed += [parts](bool on) { parts->OnChange(on); };
    // Called by hand to give the flag its first place and colour. The caller's handler is attached
    // afterwards, so it hears of later changes and not of the starting value.
    parts->OnChange(isOn);
    parts->OnChangeEvent += std::move(onChange);
    return toggle;
}

// Returns the content, to which children are added, and gives the visible window through
// `viewTran`. The window gets a pivot but no anchors or size, so the caller must place it.
Ref<UiRect> CanvasConstructor::AddRectView(const RectRef& parent, float contentHeight, RectRef& viewTran) {
    const ObjectRef view = AddObject("RectView", parent, viewTran);
    viewTran->SetPivot(kTopCenter);
    AddImage(viewTran, kViewColor);
    // Clips the content to the window; without it, rows scrolled out would still be drawn.
    view->AddComponent<Mask>();

    const RectRef content = AddRect("Content", viewTran);
    // Hung from the window's top edge at full width. Its height is fixed at contentHeight, so a
    // caller that adds more must resize it.
    Place(content, kTopEdge, {.height = contentHeight}, kTopCenter);
    view->AddComponent<ScrollView>([&](ScrollView& scroll) {
        scroll.horizontal = false;
        scroll.content = content;
    });
    return content;
}

Ref<InputField> CanvasConstructor::AddInputField(const RectRef& parent) {
    const RectRef rect = AddRect("InputField", parent);
    AddImage(rect);
    const TextRef label = AddLabel(rect, {});
    // Typed tags must show as plain characters and not act as formatting.
    label->style.richText = false;
    return rect->Self()->AddComponent<InputField>([&](InputField& field) { field.label = label; });
}

} // namespace MOX
