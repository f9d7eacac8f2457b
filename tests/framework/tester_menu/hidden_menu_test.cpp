/*
 * Walks through the testers' hidden menu, from taps on a corner through the code gate to the
 * window with its rows of buttons, and back to the scene that was left. TapCorner takes the real
 * way in, while OpenWindow skips both taps and gate. The window is built over several frames and
 * filled from a shared registry of extensions, so tests that need exact contents clear the
 * registry and mark their own before opening it. Scene changes take frames too, which is why most
 * checks follow a call to Frames.
 */
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/layout.h"
#include "framework/core/debug.h"
#include "framework/core/hidden_menu_extension.h"
#include "framework/core/service_container.h"
#include "framework/core/settings.h"
#include "framework/tester_menu/access_gate.h"
#include "framework/tester_menu/hidden_window.h"
#include "framework/tester_menu/test_helper.h"
#include "framework/ui/panel_test.h"

namespace {

using Menu = HiddenInformation;
using Kind = Utility::HiddenMenuExtension;

// Utility and GUILine functions take the same argument, so their type can't tell them apart. The
// kind's number picks the alternative instead, which ties the order of the kinds to the order of
// the alternatives.
constexpr auto kUtility = std::in_place_index<std::size_t(Kind::Utility)>;
constexpr auto kLine = std::in_place_index<std::size_t(Kind::GUILine)>;

class HiddenMenuTest : public PanelTest {
protected:
    /// A scene with the testers' corner, and a note of how often it has started.
    void LoadCorner(bool active = true) {
        // Doubled braces come out as single ones; the lone pair near the end takes the active flag
        // of the corner's component, not of its object.
        LoadScene(fmt::format(R"(
Camera: {{Camera: {{}}}}
Canvas: {{Canvas: {{}}, children: {{Corner: {{UiRect: {{size: 100}}, Image: {{}}, HiddenInformation: {{active: {}}}}}}}}})",
                              active));
        // Noted after each load, so that IsIn(left) can tell whether the corner's scene is still
        // the active one.
        left = Stage::Active()->Name();
    }

    static void TapCorner(int times) {
        for (int tap = 0; tap < times; ++tap) Tap(Get("Corner"));
    }
    static bool IsIn(std::string_view scene) { return Stage::Active()->Name() == scene; }
    static bool Has(std::string_view path) { return bool(FindObject(path)); }

    /// Opens the window straight away, as the editor does, and lets it build.
    static void OpenWindow(const std::string& back) {
        Menu::ShowWindow(back);
        // The loading bar is gone after five frames in the test of the build stages, so seven
        // leave some room.
        Frames(7);
    }
    static std::vector<std::string> Labels(const Ref<SceneObject>& row) {
        std::vector<std::string> labels;
        for (const Ref<Text>& text : row->GetComponentsInChildren<Text>()) labels.push_back(text->text);
        return labels;
    }
    static std::vector<Ref<SceneObject>> Rows() {
        std::vector<Ref<SceneObject>> rows;
        for (const Ref<SceneObject>& child : FindObject("Controls")->Children()) rows.push_back(child);
        return rows;
    }

    // The scene that LoadCorner loaded last, which the menu is expected to return to.
    std::string left;
};

TEST_F(HiddenMenuTest, TheSixthTapWithinEightSecondsOfTheFirstOpensTheGate) {
    LoadCorner();
    TapCorner(5);
    RunFor(7);
    EXPECT_EQ(Get<Menu>("Corner")->clicksInRow, 5);
    RunFor(1.1); // the series began over eight seconds ago, however late its last tap
    TapCorner(1);
    // 7 and 1.1 seconds have passed since the series began, more than the eight allowed, so this
    // tap starts a new series instead of being the sixth.
    EXPECT_EQ(Get<Menu>("Corner")->clicksInRow, 1);
    TapCorner(4);
    EXPECT_TRUE(IsIn(left));

    // One tap and then four made five in the new series; this is its sixth.
    TapCorner(1);
    Frames(2);
    EXPECT_TRUE(IsIn("HiddenMenu"));
    EXPECT_FALSE(Stage::Find(left));
    EXPECT_TRUE(Has("AccessGate"));
    // While the gate is up the window must not be built yet, or its buttons could be reached
    // without the code.
    EXPECT_FALSE(Has("HiddenMenu/Horizontal"));
    EXPECT_EQ(Get<Camera>("Camera")->background, Color(0.549f, 0.224f, 0.224f, 1));
}

TEST_F(HiddenMenuTest, TapsOnAColliderInTheWorldCountAsWell) {
    // There is no canvas here: the tap has to find the collider through the camera tagged as the
    // main one.
    LoadScene("Camera: {tag: MainCamera, Camera: {}}\nCorner: {BoxCollider: {size: [1, 1]}, HiddenInformation: {}}");
    TapCorner(6);
    Frames(2);
    EXPECT_TRUE(IsIn("HiddenMenu"));
    EXPECT_TRUE(Has("AccessGate"));
}

TEST_F(HiddenMenuTest, AnInactiveCornerIgnoresTapsAndTheEditorNeedsFourAndNoCode) {
    LoadCorner(false);
    // Eight taps would be enough for any platform, so only the switched-off component can keep the
    // count at 0.
    TapCorner(8);
    EXPECT_EQ(Get<Menu>("Corner")->clicksInRow, 0);

    PlayOn(device::Platform::Editor);
    LoadCorner();
    TapCorner(3);
    EXPECT_TRUE(IsIn(left));
    TapCorner(1);
    // Enough frames for the scene change and the whole build, as no gate stands in between in the
    // editor.
    Frames(7);
    EXPECT_TRUE(IsIn("HiddenMenu"));
    EXPECT_FALSE(Has("AccessGate"));
    EXPECT_TRUE(Has("HiddenMenu/RectView/Content/Controls"));
}

TEST_F(HiddenMenuTest, OnlyTheBuildsCodeOpensTheGateAndTheCodeIsNeverLogged) {
    // The code is asked for at run time and only its form is checked, so the test holds no fixed
    // value.
    const std::string code = Menu::passValue();
    ASSERT_EQ(code.size(), 4u);
    ASSERT_TRUE(std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }));

    LoadCorner();
    TapCorner(6);
    Frames(2);
    const auto field = FindObject("AccessGate/InputField")->GetComponent<InputField>();
    // The gate's children go by position: 1 is the enter button, and 2, used in the cancel test,
    // is cancel.
    const auto enter = FindObject("AccessGate")->Children()[1];
    // Nothing typed, a letter among digits, one digit too many and one too few. The text is set
    // directly, past the checks made on typing, and a refused code must leave it unchanged.
    for (const std::string& wrong : {std::string(), std::string("12a4"), code + "0", code.substr(1)}) {
        field->text = wrong;
        Tap(enter);
        EXPECT_TRUE(Has("AccessGate")) << wrong;
        EXPECT_EQ(field->text, wrong);
    }
    field->text.clear();
    Tap(field);
    // The field drops the typed "x" and keeps the four digits. The label then shows four stars,
    // one for each digit kept, and never the code itself.
    Input::Feed(TextInput{"x" + code});
    Frames(2);
    EXPECT_EQ(field->label->text, "****");
    Tap(enter);
    Frames(7);
    EXPECT_FALSE(Has("AccessGate"));
    EXPECT_TRUE(Has("HiddenMenu/RectView/Content/Controls"));
    EXPECT_FALSE(Logged(code));
}

TEST_F(HiddenMenuTest, AGateWithoutACodeStaysShutAndOneWithoutASceneJustGoes) {
    int opened = 0;
    const auto gate = Utility::AccessGateWindow::Show(
        "", [&](const std::string&) { ++opened; }, "", true);
    Frames();
    // Nothing has been typed, so a bare comparison would find the empty text equal to the missing
    // code and open the gate.
    gate->CheckValidPassword();
    EXPECT_EQ(opened, 0);
    gate->CancelGate();
    Frames();
    EXPECT_FALSE(Has("AccessGate"));
}

TEST_F(HiddenMenuTest, CancelAtTheGateReloadsTheLeftSceneAfresh) {
    LoadCorner();
    TapCorner(2);
    // Two and four taps in quick succession make one series of six.
    TapCorner(4);
    Frames(2);
    Tap(FindObject("AccessGate")->Children()[2]);
    Frames(3);
    EXPECT_TRUE(IsIn(left));
    // The scene is loaded anew rather than uncovered, so the corner's count starts again at 0.
    EXPECT_EQ(Get<Menu>("Corner")->clicksInRow, 0);
}

TEST_F(HiddenMenuTest, TheWindowBuildsOneStageAFrameAndWithoutExtensionsShowsTheFixedLinesAndRow) {
    // This drops the framework's own extensions as well, which leaves only the parts that the
    // window builds by itself.
    Utility::HiddenMenuExtensions::Clear();
    Menu::ShowWindow("nowhere");
    std::vector<float> progress;
    for (int frame = 0; frame < 4; ++frame) {
        Frames();
        // The bar's right anchor is the share of the work done. It is read after each of four
        // frames, and the fifth removes the loading view.
        progress.push_back(UiRect::On(FindObject("Loading/Progress"))->GetAnchors().max.x);
    }
    EXPECT_THAT(progress, testing::ElementsAre(0.1f, 0.4f, 0.5f, 0.7f));
    Frames();
    EXPECT_FALSE(Has("Loading"));

    const auto info = FindObject("Information")->GetComponent<Text>();
    EXPECT_THAT(info->text, testing::MatchesRegex("com\\.dividurero\\.hairsalon: <b>1\\.0\\.0</b>\n"
                                                  "Engine: <b>1\\.0\\.0</b> Quendel: <b>7\\.10\\.0</b>\n"
                                                  "Core: [0-9]+x[0-9]+hz .* RAM: [0-9]+ GPU: [0-9]+"));
    // Three lines of text at 30 each. The content's height below adds a margin of 5 and one row of
    // 70.
    EXPECT_EQ(info->GetRect()->Size().y, 90);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_THAT(Labels(Rows()[0]), testing::ElementsAre("Rate app", "Test Helper", "Clear data", "Close"));
    EXPECT_EQ(UiRect::On(FindObject("Controls"))->Size().y, 70);
    EXPECT_EQ(UiRect::On(FindObject("HiddenMenu/RectView/Content"))->SizeOffset(), Vec2(-25, 5 + 90 + 70));
}

// One screen size and the utilities marked for it, with the expected number of children in each
// row. The first length is the window's fixed row of four buttons, and a 0 is a row left empty by
// a failure.
struct RowCase {
    int width, height;
    std::vector<bool> utilitiesWork;
    std::vector<std::size_t> rowLengths;
};

TEST_F(HiddenMenuTest, UtilitiesFillRowsOfSevenOrFourAndAFailureOpensAnEmptyRow) {
    // Five utilities fit one row in landscape but break after four in portrait. In the third case
    // the broken one comes first, leaves its row empty, and the two others go into a new row. In
    // the last, four fill a row, the fifth fails in a fresh one, and the sixth starts another.
    const RowCase cases[] = {
        {1280, 720, {true, true, true, true, true}, {4, 5}},
        {720, 1280, {true, true, true, true, true}, {4, 4, 1}},
        {1280, 720, {false, true, true}, {4, 0, 2}},
        {720, 1280, {true, true, true, true, false, true}, {4, 4, 0, 1}},
    };
    for (const RowCase& row : cases) {
        SCOPED_TRACE(fmt::format("{}x{}, {} utilities", row.width, row.height, row.utilitiesWork.size()));
        Screen::Resize(row.width, row.height);
        Utility::HiddenMenuExtensions::Clear();
        // The marks share one priority and have to run in the order they were made, or the empty
        // row would turn up in another place.
        for (std::size_t i = 0; i < row.utilitiesWork.size(); ++i)
            Utility::HiddenMenuExtensions::Mark(
                {Kind::Utility}, "Test", row.utilitiesWork[i] ? "Works" : "Broken",
                Utility::HiddenMenuFunction(kUtility, [works = row.utilitiesWork[i], i](const Ref<UiRect>& parent) {
                    if (!works) throw std::runtime_error("no room");
                    CanvasConstructor::AddButton(parent, std::to_string(i), [] {});
                }));
        OpenWindow("nowhere");
        std::vector<std::size_t> lengths;
        for (const Ref<SceneObject>& line : Rows()) lengths.push_back(line->Children().size());
        EXPECT_EQ(lengths, row.rowLengths);
        // Empty rows take up their 70 too: the lengths 4, 0 and 2 make 210.
        EXPECT_EQ(UiRect::On(FindObject("Controls"))->Size().y, 70 * float(row.rowLengths.size()));
        const bool failed = TakeError("Hidden menu attach Utility extension failed. Target: Test.Broken");
        // The error must be there exactly when a utility of this case is broken.
        EXPECT_EQ(failed, !std::all_of(row.utilitiesWork.begin(), row.utilitiesWork.end(), std::identity()));
        // The old window has to go before the next case, which looks its rows up by name and could
        // find these.
        Destroy(FindObject("SimpleCanvas"));
        Frames();
    }
}

TEST_F(HiddenMenuTest, ExtensionsRunByPriorityAndOneThatThrowsLeavesTheOthersInPlace) {
    using namespace Utility;
    // What follows is marked out of order on purpose: a higher number runs first, so the line
    // marked with 100 comes before the one without a number, and the faulty one between them must
    // not keep the latter from running.
    HiddenMenuExtensions::Clear();
    std::string heard;
    HiddenMenuExtensions::Mark({Kind::BuildInfo}, "Test", "Second",
                               BuildInfoExtension([](std::string& builder) { builder += "second line\n"; }));
    HiddenMenuExtensions::Mark({Kind::BuildInfo, 100}, "Test", "First",
                               BuildInfoExtension([](std::string& builder) { builder += "first line\n"; }));
    HiddenMenuExtensions::Mark({Kind::BuildInfo, 50}, "Test", "Faulty",
                               BuildInfoExtension([](std::string&) { throw std::logic_error("no ads"); }));
    HiddenMenuExtensions::Mark({Kind::GUILine}, "Test", "Line", HiddenMenuFunction(kLine, [](const Ref<UiRect>& rows) {
                                   CanvasConstructor::AddButton(CanvasConstructor::AddHorizontal(rows), "Line", [] {});
                               }));
    HiddenMenuExtensions::Mark({Kind::GUILine}, "Test", "BadLine", HiddenMenuFunction(kLine, [](const Ref<UiRect>&) {
                                   throw std::logic_error("no line");
                               }));
    // A block gets the height used so far and returns the new one. This one runs after the block
    // that throws, so it also shows that the failure left the height intact.
    HiddenMenuExtensions::Mark({Kind::GUIBlock, -100}, "Test", "Block",
                               GUIBlockExtension([](const Ref<UiRect>&, float height) { return height + 50; }));
    HiddenMenuExtensions::Mark({Kind::GUIBlock}, "Test", "BadBlock", GUIBlockExtension([](const Ref<UiRect>&, float) {
                                   throw std::logic_error("no block");
                                   // Never reached, but it gives the lambda a float return type;
                                   // without it the type would be void and wouldn't fit the
                                   // extension.
                                   return 0.0f;
                               }));
    HiddenMenuExtensions::Mark({Kind::OnClosed}, "Test", "Closed", OnClosedExtension([&] { heard += "closed "; }));
    LoadCorner();
    OpenWindow(left);
    ASSERT_TRUE(FindFirst<EventSystem>()); // made with the window's canvas, in the scene that goes

    const std::string& info = FindObject("Information")->GetComponent<Text>()->text;
    EXPECT_TRUE(info.ends_with("GPU: 0\nfirst line\nsecond line")) << info;
    // The fixed row and the one added by "Line". The extension that threw adds no row.
    EXPECT_EQ(UiRect::On(FindObject("Controls"))->Size().y, 140);
    // Five lines of text make 150 and the rows 140; with the margin of 5 and the block's 50 that
    // is 345.
    EXPECT_EQ(UiRect::On(FindObject("HiddenMenu/RectView/Content"))->SizeOffset().y, 5 + 150 + 140 + 50);
    for (const char* target :
         {"BuildInfo extension failed. Target: Test.Faulty", "GUILine extension failed. Target: Test.BadLine",
          "GUIBlock extension failed. Target: Test.BadBlock"})
        EXPECT_TRUE(TakeError(std::string("Hidden menu attach ") + target)) << target;

    // Close is the last of the four fixed buttons. It is tapped twice before a frame runs, and the
    // closing extension must still be heard only once.
    const Ref<SceneObject> close = Rows()[0]->Children()[3];
    Tap(close);
    Tap(close);
    Frames(3);
    EXPECT_EQ(heard, "closed ");
    EXPECT_TRUE(IsIn(left));
    EXPECT_TRUE(Has("Corner"));
    // The first event system went with its scene, so the reloaded scene needs one again or its
    // taps would do nothing.
    EXPECT_TRUE(FindFirst<EventSystem>());
}

TEST_F(HiddenMenuTest, TheFixedRowClearsTheStoreAndSwitchesTheOverlay) {
    SettingsStore::SetInt("CoinsCount", 12);
    OpenWindow("nowhere");
    const auto row = Rows()[0]->Children();
    // The fixed row goes by position: 1 is "Test Helper" and 2 is "Clear data".
    Tap(row[2]);
    EXPECT_FALSE(SettingsStore::Has("CoinsCount"));

    Tap(row[1]);
    const Ref<Menu::TestHelper> helper = FindFirst<Menu::TestHelper>();
    ASSERT_TRUE(helper);
    // The helper sits on the service container's object rather than in the window, so it outlives
    // the window destroyed below, and the new window's toggle starts switched on.
    EXPECT_EQ(helper->Self(), ServiceContainer::gameObject());
    Destroy(FindObject("SimpleCanvas"));
    OpenWindow("nowhere");
    EXPECT_TRUE(Rows()[0]->Children()[1]->GetComponent<Toggle>()->IsOn());
    Tap(Rows()[0]->Children()[1]);
    // The helper is removed in the frame after the tap, so the check waits for one.
    Frames();
    EXPECT_FALSE(FindFirst<Menu::TestHelper>());
}

TEST_F(HiddenMenuTest, TheFrameworksSwitchesStandInOneRowWithDebugFirst) {
    // The registry isn't cleared here, so the framework's own extensions fill the row below the
    // fixed one.
    OpenWindow("nowhere");
    const auto utilities = Rows().at(1);
    EXPECT_THAT(Labels(utilities), testing::IsSupersetOf({"Debug MOX", "Unlock progress", "Enable Music"}));
    EXPECT_EQ(Labels(utilities).front(), "Debug MOX");
    // Finds a toggle by the text beside it and throws when there is none, so a renamed label fails
    // with a clear message instead of a null reference.
    const auto toggle = [&](std::string_view label) {
        for (const Ref<Toggle>& found : utilities->GetComponentsInChildren<Toggle>())
            if (found->Self()->GetComponentInChildren<Text>()->text == label) return found;
        throw std::runtime_error("no toggle");
    };

    MOXDebugExtensions::SetEnabled(MOXDebug::Audio, false);
    // The window was built before the tag changed, so the toggle has to read the current state.
    // One tag switched off is enough to show it as off.
    EXPECT_FALSE(toggle("Debug MOX")->IsOn());
    Tap(toggle("Debug MOX"));
    for (MOXDebug tag : {MOXDebug::Game, MOXDebug::ADS, MOXDebug::Audio, MOXDebug::Localization})
        EXPECT_TRUE(MOXDebugExtensions::IsEnabled(tag));
    MOXDebugExtensions::Log(MOXDebug::ADS, "heard");
    EXPECT_TRUE(Logged("heard"));
    // Switching off doesn't force the tags to false. It puts back the default rule, under which
    // the audio tag follows its entry in the settings.
    Tap(toggle("Debug MOX"));
    EXPECT_EQ(MOXDebugExtensions::debugMode[std::size_t(MOXDebug::Audio)], MOXDebugExtensions::kByDefaultRule);
    EXPECT_EQ(MOXDebugExtensions::IsEnabled(MOXDebug::Audio), MOXSettings::settings().audio_controller_debug);

    EXPECT_FALSE(toggle("Unlock progress")->IsOn());
    Tap(toggle("Unlock progress"));
    EXPECT_TRUE(MOXSettings::isUnlockedProgress);
}

} // namespace
