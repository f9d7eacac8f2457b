/*
 * Runs immediate-mode controls on Dear ImGui and copies what they look like into a picture that is
 * painted later. RunFrame opens the library's frame with one bare window over the whole screen,
 * and each overlay's Gui has to be built inside it. A control is placed at `_origin` plus its
 * area, and its triangles are kept before its words are added, so the picture holds everything in
 * the order of drawing. The library and `GuiRect` count y downwards and the picture counts it
 * upwards; Flip and OnScreen convert between the two.
 */
#include "engine/gui/gui.h"

#include <fmt/core.h>
#include <imgui.h>

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/gui/gui_picture.h"
#include "engine/input/input.h"

namespace engine {
namespace {

constexpr float kFontSize = 16;
constexpr float kRounding = 6;
constexpr float kGrabSize = 28;
// The library needs a time step above 0 after its first frame, so a delta of 0 is raised to this.
constexpr float kShortestFrame = 1e-4f;
constexpr Color kPane{0.1f, 0.1f, 0.16f, 0.85f}, kPressed{0.25f, 0.35f, 0.6f, 0.9f}, kGrab{0.8f, 0.85f, 1, 0.9f};

/// There is no look for hovering: a finger that has lifted would leave it on.
constexpr std::pair<ImGuiCol, Color> kSkin[] = {
    {ImGuiCol_Button, kPane},     {ImGuiCol_ButtonHovered, kPane},     {ImGuiCol_ButtonActive, kPressed},
    {ImGuiCol_FrameBg, kPane},    {ImGuiCol_FrameBgHovered, kPane},    {ImGuiCol_FrameBgActive, kPane},
    {ImGuiCol_SliderGrab, kGrab}, {ImGuiCol_SliderGrabActive, kWhite},
};

ImVec2 ToLibrary(Vec2 point) { return {point.x, point.y}; }
ImVec4 ToLibrary(Color color) { return {color.r, color.g, color.b, color.a}; }
Vec2 CornerOf(const GuiRect& area) { return {area.x, area.y}; }
/// The library gives a size of 0 or less a meaning of its own.
Vec2 SizeOf(const GuiRect& area) { return glm::max(Vec2(area.width, area.height), 1.0f); }
/// Between the screen's coordinates and the GUI's, either way.
Vec2 Flip(Vec2 point) { return {point.x, float(Screen::Height()) - point.y}; }

void StartLibrary() {
    ImGui::CreateContext();
    // Without a file name the library neither loads nor saves window settings on disk.
    ImGui::GetIO().IniFilename = nullptr;
    // NewFrame needs a font atlas that is already built, and no renderer of the library runs here
    // to build it.
    ImGui::GetIO().Fonts->Build();

    ImGuiStyle& style = ImGui::GetStyle();
    // KeepShapes copies no texture coordinates, so lines have to be plain geometry and not strips
    // sampled from the font atlas.
    style.AntiAliasedLinesUseTex = false;
    style.WindowPadding = style.FramePadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FrameRounding = style.GrabRounding = kRounding;
    style.GrabMinSize = kGrabSize;
    for (const auto& [part, color] : kSkin) style.Colors[part] = ToLibrary(color);
}

void FeedLibrary() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ToLibrary(Screen::Size());
    io.DeltaTime = std::max(Clock::RealDelta(), kShortestFrame);
    io.MouseDown[0] = Input::IsHeld();
    // A gesture that is broken off ends nowhere, so that it presses nothing.
    const bool cancelled = Input::TouchCount() > 0 && Input::Touches().front().phase == Touch::Phase::Cancelled;
    // A position of -FLT_MAX on both axes tells the library that there is no mouse.
    io.MousePos = ToLibrary(cancelled ? Vec2(-FLT_MAX) : Gui::Pointer());
}

} // namespace

TextStyle Gui::LabelStyle() { return {.fontSize = kFontSize, .outline = 2}; }

TextStyle Gui::ButtonStyle() {
    return {.fontSize = kFontSize, .alignment = TextAlignment::MiddleCenter, .wrap = false};
}

Vec2 Gui::Pointer() { return Flip(Input::PointerPosition()); }

// Needs the library's window to be open. Indices that are in its draw list already belong to
// earlier overlays, and counting from there keeps them out of this picture.
Gui::Gui(GuiPicture& picture, int overlayNumber)
    : _picture(picture), _overlayNumber(overlayNumber), _keptIndices(ImGui::GetWindowDrawList()->IdxBuffer.Size) {
    picture.Clear();
}

void Gui::RunFrame(void (*build)()) {
    if (!ImGui::GetCurrentContext()) StartLibrary();
    FeedLibrary();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
    build();
    ImGui::End();
    // Ends the frame without Render, because the shapes have been copied by now and nobody reads
    // the library's draw data.
    ImGui::EndFrame();
}

// The library draws no words here: they have tags and many scripts, so they go through our own text.
void Gui::Label(const GuiRect& area, std::string_view text, const TextStyle& style) {
    _picture.AddText(text, style, OnScreen(area));
}

void Gui::Box(const GuiRect& area) {
    const Vec2 corner = _origin + CornerOf(area);
    ImGui::GetWindowDrawList()->AddRectFilled(ToLibrary(corner), ToLibrary(corner + SizeOf(area)),
                                              ImGui::GetColorU32(ToLibrary(kPane)), kRounding);
    KeepShapes();
}

void Gui::Picture(const GuiRect& area, const Ref<Texture>& texture, Color tint) {
    if (tint.a > 0) _picture.AddTexture(texture, OnScreen(area), tint);
}

bool Gui::Button(const GuiRect& area, std::string_view text, const TextStyle& style) {
    const bool pressed = ImGui::Button(Place(area), ToLibrary(SizeOf(area)));
    KeepShapes();
    Label(area, text, style);
    return pressed;
}

bool Gui::InvisibleButton(const GuiRect& area) { return ImGui::InvisibleButton(Place(area), ToLibrary(SizeOf(area))); }

// Both resting colors are swapped for this one button and put back after it. The answer flips only
// in the frame of the press: on and pressed gives false, on and not pressed stays true.
bool Gui::Toggle(const GuiRect& area, bool on, std::string_view text, const TextStyle& style) {
    ImGui::PushStyleColor(ImGuiCol_Button, ToLibrary(on ? kPressed : kPane));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ToLibrary(on ? kPressed : kPane));
    const bool pressed = Button(area, text, style);
    ImGui::PopStyleColor(2);
    return on != pressed;
}

float Gui::HorizontalSlider(const GuiRect& area, float value, float left, float right) {
    // The library makes a slider as high as its font plus twice the padding, so an area 40 high
    // with a font size of 13 needs 13.5. An area lower than the font gets no padding, and the
    // slider is then higher than the area.
    const float padding = std::max(area.height - ImGui::GetFontSize(), 0.0f) / 2;
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0, padding});
    ImGui::SetNextItemWidth(SizeOf(area).x);
    // The empty format shows no number, and the flag keeps the value from being rounded to that
    // format.
    ImGui::SliderFloat(Place(area), &value, left, right, "", ImGuiSliderFlags_NoRoundToFormat);
    ImGui::PopStyleVar();
    KeepShapes();
    return value;
}

float Gui::BeginScrollView(const GuiRect& area, float scroll, float contentHeight) {
    const bool scrolls = contentHeight > area.height;
    // The bar comes first, while `_origin` is still the outer one and neither clip is set; it lies
    // outside the narrowed view and would be cut away otherwise.
    scroll = scrolls ? ScrollBar(area, scroll, contentHeight) : 0;
    const GuiRect view{area.x, area.y, area.width - (scrolls ? kScrollBarWidth : 0), area.height};
    const Vec2 corner = _origin + CornerOf(view);
    // The library's clip keeps the pointer from reaching controls outside the view. The picture
    // needs its own, since the copied triangles and the texts carry no clip.
    ImGui::PushClipRect(ToLibrary(corner), ToLibrary(corner + SizeOf(view)), /*intersect_with_current_clip_rect=*/true);
    _picture.PushClip(OnScreen(view));
    // With a scroll of 30, a control at y 50 of the content lands 20 pixels below the top of the
    // view.
    _origin = corner - Vec2(0, scroll);
    return scroll;
}

// Called only when the content is higher than the area, so `end` is above 0 and the division by
// the content's height is sound.
float Gui::ScrollBar(const GuiRect& area, float scroll, float contentHeight) {
    const GuiRect bar{area.x + area.width - kScrollBarWidth, area.y, kScrollBarWidth, area.height};
    const float end = contentHeight - area.height;
    // Content that has shrunk since the last frame can leave the old scroll beyond the end.
    scroll = std::clamp(scroll, 0.0f, end);
    // The grab takes the share of the bar that the area takes of the content: 200 of 1000 gives 40
    // pixels, while 200 of 4000 would give 10 and is raised to 28.
    ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, std::max(kGrabSize, area.height * area.height / contentHeight));
    // The library puts a vertical slider's first bound at the bottom, so the range is given
    // backwards to have 0 at the top.
    ImGui::VSliderFloat(Place(bar), ToLibrary(SizeOf(bar)), &scroll, end, 0, "", ImGuiSliderFlags_NoRoundToFormat);
    ImGui::PopStyleVar();
    KeepShapes();
    return scroll;
}

void Gui::EndScrollView(Vec2 outerOrigin) {
    ImGui::PopClipRect();
    _picture.PopClip();
    _origin = outerOrigin;
}

// The library recognises a control from frame to frame by this name, which counts the controls
// placed so far: the third one of overlay 0 is "##0.2". One more control before it changes its
// name. The "##" keeps the name from being shown. The pointer leads into `_controlName` and holds
// only until the next call.
const char* Gui::Place(const GuiRect& area) {
    ImGui::SetCursorScreenPos(ToLibrary(_origin + CornerOf(area)));
    _controlName = fmt::format("##{}.{}", _overlayNumber, _controls++);
    return _controlName.c_str();
}

// Goes on in the index list from where the last call stopped, three indices to a triangle.
// Anything that adds words or textures over a shape has to come after this call, or the shape
// would cover them.
void Gui::KeepShapes() {
    const ImDrawList& drawn = *ImGui::GetWindowDrawList();
    // Each call uses up one index; the braces around the three calls below guarantee that they run
    // from left to right.
    const auto next = [&] {
        const ImDrawVert& corner = drawn.VtxBuffer[drawn.IdxBuffer[_keptIndices++]];
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(corner.col);
        return Vertex{Flip({corner.pos.x, corner.pos.y}), {}, {color.x, color.y, color.z, color.w}};
    };
    while (_keptIndices < drawn.IdxBuffer.Size) _picture.AddTriangle({next(), next(), next()});
}

// Flipping turns the area's bottom edge into the lower y: on a screen 720 high, an area at y 100
// and 50 high starts at 570.
Rect Gui::OnScreen(const GuiRect& area) const {
    return Rect::FromSize(Flip(_origin + Vec2(area.x, area.y + area.height)), {area.width, area.height});
}

} // namespace engine
