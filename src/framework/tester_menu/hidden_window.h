#pragma once

#include <memory>

#include "framework/core/hidden_menu_extension.h"
#include "framework/tester_menu/hidden_information.h"
#include "framework/ui/canvas_constructor.h"

namespace MOX {

/// The testers' menu: what the build and the device are, a row of fixed controls, and what every module adds. It is
/// built over a few frames, and lives as long as its controls and its build.
class HiddenInformation::HiddenWindow : public CanvasConstructor,
                                        public std::enable_shared_from_this<HiddenInformation::HiddenWindow> {
public:
    /// One module's contribution, as the menu runs it.
    struct Extension {
        Utility::HiddenMenuExtension type;
        int priority = 0;
        Utility::HiddenMenuFunction method;
        /// The owner's class and the function, for the error line.
        std::string target;
    };

    static constexpr float rightScrollOffset = 25;
    static constexpr float singleControllLineHeight = 70;
    static constexpr float kInfoLineHeight = 30;
    /// Controls in a utility row, when the screen is wider than tall and when not.
    static constexpr int kRowLengthLandscape = 7, kRowLengthPortrait = 4;

    std::string backToSceneName;
    /// Canvas units.
    float safeAreaTopOffset = 0;
    Ref<UiRect> mainContentTran, loadProgressRect, mainScrollRect;
    std::vector<Extension> extensions;

    /// On `parent`, a canvas. Its build starts with `Show`.
    HiddenWindow(std::string backToSceneName, const Ref<UiRect>& parent);
    virtual ~HiddenWindow() = default;

    /// Builds a window and starts its build, which keeps it as its controls do.
    static std::shared_ptr<HiddenWindow> Show(std::string backToSceneName, const Ref<UiRect>& parent);

    /// Every marked function, highest priority first.
    static std::vector<Extension> GatherExtensions();

    /// "Close": tells the modules, then loads the scene that was left, afresh.
    void CloseWindow();
    /// "Test Helper": adds the overlay to the service container, or removes it.
    static void ToggleTestHelper(CanvasConstructor::ChangeToggle& toggle, bool enabled);
    /// "Rate app".
    static void OpenRateAppURL();

private:
    static Routine Build(std::shared_ptr<HiddenWindow> window);

    void BuildMainContainer();
    /// Each answers with the height that it has taken.
    float AddInformation(float top);
    float AddControlLines(float top);
    float AddBlocks(float top);
    void SetContentHeight(float height);
    void SetProgress(float share);
    void AddFixedControls(const Ref<UiRect>& row);

    /// Runs each extension of that kind; `call` is given its function and the line that reports its failure.
    template <Utility::HiddenMenuExtension Kind, class Call>
    void RunAll(Call&& call);

    Ref<SceneObject> loading;
    /// A second tap on "Close" does not load the scene again.
    bool closing = false;
};

} // namespace MOX
