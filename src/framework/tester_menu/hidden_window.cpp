/*
 * Builds the testers' menu on a canvas and fills it with functions marked elsewhere as extensions.
 * Show starts Build, which does one stage a frame: the scroll view with its loading bar, the
 * gathering of extensions, the information text, the rows of controls and the free blocks. A
 * running height ties the stages together, as each part is placed below the last and the content
 * is resized to fit. RunAll picks the extensions of one kind for each stage. CloseWindow runs
 * those for closing, then loads the former scene.
 */
#include "framework/tester_menu/hidden_window.h"

#include <algorithm>

#include "device/device.h"
#include "device/system_info.h"
#include "engine/core/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/exceptions.h"
#include "framework/core/service_container.h"
#include "framework/services/const_settings.h"
#include "framework/services/in_app_review.h"
#include "framework/tester_menu/test_helper.h"

namespace MOX {

using Utility::HiddenMenuExtension;
using Window = HiddenInformation::HiddenWindow;

namespace {

constexpr Color kBackground{0, 0.208f, 0.208f, 1};
constexpr Color kScrollTrack{1, 1, 1, 0.7f}, kScrollHandle{0.63f, 1, 0.63f, 1};
constexpr Color kLoadingCover{0.6f, 0.6f, 0.6f, 0.7f}, kProgressBar{0.3f, 1, 0.3f, 1};
constexpr float kFirstViewHeight = 1000, kTopMargin = 5, kInfoMaxSize = 30, kInfoOutline = 2;
constexpr float kProgressStart = 0.1f, kProgressGathered = 0.4f, kProgressInfo = 0.5f, kProgressControls = 0.7f;
constexpr Anchors kTopEdge{{0, 1}, {1, 1}};

// Names the kind for failure messages. Without a default case, a compiler can warn when a new kind
// is not handled.
std::string_view KindName(HiddenMenuExtension type) {
    switch (type) {
    case HiddenMenuExtension::BuildInfo: return "BuildInfo";
    case HiddenMenuExtension::Utility: return "Utility";
    case HiddenMenuExtension::GUILine: return "GUILine";
    case HiddenMenuExtension::GUIBlock: return "GUIBlock";
    case HiddenMenuExtension::OnClosed: return "OnClosed";
    }
    return "Unknown";
}

Ref<Image> Paint(const Ref<UiRect>& rect, Color color) {
    return rect->Self()->AddComponent<Image>([&](Image& image) { image.color = color; });
}

std::string FixedInformation() {
    const device::SystemInfo system = device::SystemInfo::Read();
    // The closing line break lets extensions append lines of their own.
    return fmt::format("{}: <b>{}</b>\n{}: <b>{}</b> Quendel: <b>{}</b>\nCore: {}x{}hz {} RAM: {} GPU: {}\n",
                       device::Device::kAppId, device::Device::kAppVersion, Runtime::kName, Runtime::kVersion,
                       ConstSettings::version, system.processorCount, system.processorFrequency, system.operatingSystem,
                       system.systemMemorySize, system.graphicsMemorySize);
}

} // namespace

Window::HiddenWindow(std::string backToScene, const Ref<UiRect>& parent)
    : CanvasConstructor("HiddenMenu", parent), backToSceneName(std::move(backToScene)) {
    const float screenHeight = float(Screen::Height());
    // Scales the safe area's min.y from screen pixels to the parent's units: 120 of 2400 pixels on
    // a parent 1920 high gives 96. Without a screen height there is nothing to divide by, so the
    // offset is 0.
    safeAreaTopOffset = screenHeight > 0 ? parent->Size().y * (Screen::SafeArea().min.y / screenHeight) : 0;
}

// The routine holds a shared pointer of its own, so the window lives through the build even when
// the caller drops the result.
std::shared_ptr<Window> Window::Show(std::string backToScene, const Ref<UiRect>& parent) {
    const auto window = std::make_shared<HiddenWindow>(std::move(backToScene), parent);
    CoroutineHandler::Start(Build(window));
    return window;
}

std::vector<Window::Extension> Window::GatherExtensions() {
    std::vector<Extension> found;
    for (const Utility::HiddenMenuEntry& entry : Utility::HiddenMenuExtensions::Marked())
        found.push_back({entry.attribute.type, entry.attribute.priority, entry.method, entry.owner + "." + entry.name});
    // Highest priority first. The sort is stable, so equal priorities keep the order of the marks:
    // A, B, C with 0, 100, 0 become B, A, C.
    std::stable_sort(found.begin(), found.end(),
                     [](const Extension& a, const Extension& b) { return a.priority > b.priority; });
    return found;
}

// One stage a frame, so that the loading bar moves; it stops when the menu's scene is gone.
Routine Window::Build(std::shared_ptr<HiddenWindow> window) {
    co_await NextFrame();
    // The scene may go during any wait, so this is asked again after each one, before the window's
    // objects are touched.
    if (!window->baseObject) co_return;
    // Where the next part starts, counted down from the top of the content.
    float height = window->safeAreaTopOffset + kTopMargin;
    window->BuildMainContainer();
    co_await NextFrame();

    if (!window->baseObject) co_return;
    window->extensions = GatherExtensions();
    window->SetProgress(kProgressGathered);
    co_await NextFrame();

    if (!window->baseObject) co_return;
    height += window->AddInformation(height);
    window->SetContentHeight(height);
    window->SetProgress(kProgressInfo);
    co_await NextFrame();

    if (!window->baseObject) co_return;
    height += window->AddControlLines(height);
    window->SetContentHeight(height);
    window->SetProgress(kProgressControls);
    co_await NextFrame();

    if (!window->baseObject) co_return;
    // Assigned, not added: AddBlocks returns the whole running height. From 400, a block 100 high
    // gives 500.
    height = window->AddBlocks(height);
    window->SetContentHeight(height);
    if (window->loading) Destroy(window->loading);
}

void Window::BuildMainContainer() {
    Paint(baseTran, kBackground);
    const Rect safe = Screen::SafeArea();
    const float width = std::max(float(Screen::Width()), 1.0f);
    mainContentTran = AddRectView(baseTran, kFirstViewHeight, mainScrollRect);
    // Side insets become shares of the width: on a screen 2000 wide, a safe area from 100 to 1900
    // spans 0.05 to 0.95. The lower bound of 1 prevents a division by zero.
    mainScrollRect->SetAnchors({{safe.min.x / width, 0}, {safe.max.x / width, 1}});
    mainScrollRect->SetSizeOffset(Vec2(0));
    // Narrower by the bar's width and moved left by half of it, the content leaves a strip free at
    // the right edge for the track.
    mainContentTran->SetSizeOffset({-rightScrollOffset, kFirstViewHeight});
    mainContentTran->SetAnchoredPosition({-rightScrollOffset / 2, 0});

    Ref<UiRect> track, handle;
    AddObject("Scroll", mainScrollRect, track, {{1, 0}, {1, 1}}, {.width = rightScrollOffset}, 1, 0.5f);
    Paint(track, kScrollTrack);
    AddObject("Handle", track, handle, Anchors::Stretch(), {});
    Paint(handle, kScrollHandle);
    const Ref<ScrollBar> bar = track->Self()->AddComponent<ScrollBar>([&](ScrollBar& made) { made.handle = handle; });
    mainScrollRect->GetComponent<ScrollView>()->SetBar(bar);

    Ref<UiRect> cover;
    loading = AddObject("Loading", mainScrollRect, cover, Anchors::Stretch(), {});
    Paint(cover, kLoadingCover);
    // Both anchors start at the same x, and SetProgress moves only the right one. At 0.4 the bar
    // spans 0.1 to 0.4 of the cover.
    AddObject("Progress", cover, loadProgressRect, {{kProgressStart, 0.5f}, {kProgressStart, 0.5f}},
              {.height = singleControllLineHeight});
    Paint(loadProgressRect, kProgressBar);
    SetProgress(kProgressStart);
}

void Window::SetProgress(float share) {
    if (loadProgressRect) loadProgressRect->SetAnchorMax({share, 0.5f});
}

void Window::SetContentHeight(float height) {
    if (mainContentTran) mainContentTran->SetSizeOffset({-rightScrollOffset, height});
}

// Hands each extension of one kind to `call`, in priority order, with the message to use if it
// fails. The enum value doubles as the index into the variant, so both must list the kinds in the
// same order; std::get throws on a mismatch.
template <HiddenMenuExtension Kind, class Call>
void Window::RunAll(Call&& call) {
    for (const Extension& extension : extensions) {
        if (extension.type != Kind) continue;
        const std::string failure =
            fmt::format("Hidden menu attach {} extension failed. Target: {}", KindName(Kind), extension.target);
        call(std::get<std::size_t(Kind)>(extension.method), failure);
    }
}

float Window::AddInformation(float top) {
    std::string builder = FixedInformation();
    RunAll<HiddenMenuExtension::BuildInfo>(
        [&](const auto& method, const auto& failure) { Utils::Try(failure, [&] { method(builder); }); });
    // The last line break would count as one more, empty line. "a\nb\n" becomes "a\nb", whose
    // single break makes two lines.
    if (builder.ends_with('\n')) builder.pop_back();

    const float height = kInfoLineHeight * float(std::count(builder.begin(), builder.end(), '\n') + 1);
    const Ref<Text> info = AddText(std::move(builder), mainContentTran, height, top);
    info->Self()->SetName("Information");
    info->color = kWhite;
    info->style.alignment = TextAlignment::UpperCenter;
    info->style.maxSize = kInfoMaxSize;
    info->style.outline = kInfoOutline;
    return height;
}

float Window::AddControlLines(float top) {
    const Ref<UiRect> container = AddVertical(mainContentTran);
    container->Self()->SetName("Controls");
    // With pivot and anchors at the top edge, the container grows downwards when its height is set
    // at the end.
    container->SetPivot({0, 1});
    container->SetAnchors(kTopEdge);
    container->SetAnchoredPosition({0, -top});

    AddFixedControls(AddHorizontal(container));
    const int rowLength = Screen::Width() > Screen::Height() ? kRowLengthLandscape : kRowLengthPortrait;
    // The count starts at 1 for the row of fixed controls.
    int rows = 1, succeeded = 0;
    Ref<UiRect> row;
    RunAll<HiddenMenuExtension::Utility>([&](const auto& method, const auto& failure) {
        // With a row length of 3 and no failures, the first, fourth and seventh extensions each
        // open a row.
        if (succeeded % rowLength == 0) {
            row = AddHorizontal(container);
            ++rows;
        }
        if (Utils::Try(failure, [&] { method(row); })) ++succeeded;
    });
    // These get the container itself, not a shared row, and each success adds one line to the
    // height.
    RunAll<HiddenMenuExtension::GUILine>([&](const auto& method, const auto& failure) {
        if (Utils::Try(failure, [&] { method(container); })) ++rows;
    });

    // One fixed row, two Utility rows and one GUILine make 4 line heights.
    const float height = singleControllLineHeight * float(rows);
    container->SetSizeOffset({0, height});
    return height;
}

void Window::AddFixedControls(const Ref<UiRect>& row) {
    AddButton(row, "Rate app", [] { OpenRateAppURL(); })->Self()->SetName("RateApp");
    // The toggle starts on when a helper is already there, as one may outlast an earlier menu.
    AddToggle(row, "Test Helper", bool(FindFirst<TestHelper>()),
              [](CanvasConstructor::ChangeToggle& toggle, bool on) { ToggleTestHelper(toggle, on); })
        ->Self()
        ->SetName("TestHelper");
    AddButton(row, "Clear data", [] { SettingsStore::RemoveAll(); })->Self()->SetName("ClearData");
    // Build's pointer ends with the routine and ShowWindow keeps none, so from then on this
    // handler keeps the window alive.
    AddButton(row, "Close", [window = shared_from_this()] { window->CloseWindow(); })->Self()->SetName("Close");
}

// Each block gets the running height as its top and returns the new one. A block that throws
// leaves the height unchanged, so the next starts at the same place.
float Window::AddBlocks(float top) {
    float height = top;
    RunAll<HiddenMenuExtension::GUIBlock>([&](const auto& method, const auto& failure) {
        Utils::Try(failure, [&] { height = method(mainContentTran, height); });
    });
    return height;
}

void Window::CloseWindow() {
    // Sets the flag and reads its old value in one step, so a second press while the scene loads
    // does nothing.
    if (std::exchange(closing, true)) return;
    RunAll<HiddenMenuExtension::OnClosed>(
        [&](const auto& method, const auto& failure) { Utils::Try(failure, [&] { method(); }); });
    // The event system is looked for only after the load, when the new scene is there. The handler
    // captures nothing, since the window may be gone by then.
    if (const auto load = Stage::LoadAsync(backToSceneName))
        load->completed += [] { CreateEventSystemIfNotExist(); };
    else
        Log::Error("Hidden menu: there is no scene \"" + backToSceneName + "\" to go back to");
}

// Turning it on adds a helper only if none is found, so repeated calls do not pile them up.
void Window::ToggleTestHelper(CanvasConstructor::ChangeToggle&, bool enabled) {
    if (enabled) {
        if (!FindFirst<TestHelper>()) ServiceContainer::AddComponent<TestHelper>();
    } else if (const Ref<TestHelper> helper = FindFirst<TestHelper>()) {
        Destroy(helper);
    }
}

void Window::OpenRateAppURL() { Services::InAppReview::Launch({}); }

} // namespace MOX
