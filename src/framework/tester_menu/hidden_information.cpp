/*
 * Counts taps on an object and, after enough of them, swaps the active scene for an empty one
 * where the testers' menu opens. ShowAccessWindow sets up that scene and shows the gate, whose
 * success leads to ShowWindow; in the editor the gate is left out. The old scene's name travels
 * along for the way back.
 */
#include "framework/tester_menu/hidden_information.h"

#include "engine/assets/resources.h"
#include "engine/core/lasting.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/sound/sound_listener.h"
#include "framework/core/editor_bridge.h"
#include "framework/tester_menu/access_gate.h"
#include "framework/tester_menu/hidden_window.h"

namespace MOX {

namespace {

constexpr Color kMenuBackground{0.549f, 0.224f, 0.224f, 1};

} // namespace

/// The menu's own gate.
class HiddenInformation::AccessWindow : public Utility::AccessGateWindow {
public:
    using AccessGateWindow::AccessGateWindow;
};

const HiddenMenuSettings& HiddenMenuSettings::Current() {
    auto& current = Lasting<Ref<HiddenMenuSettings>>();
    if (!current) current = Resources::Load<HiddenMenuSettings>("TestersMenu");
    if (!current) current = Create<HiddenMenuSettings>();
    return *current;
}

const std::string& HiddenInformation::passValue() { return HiddenMenuSettings::Current().passValue; }

void HiddenInformation::WhenClicked(const PointerEvent&) {
    if (!active) return;
    // The timer starts with the first tap and is not restarted, so the whole series must fit into
    // its 8 seconds.
    if (clicksInRow == 0) CallAfter(kSeriesSeconds, {this, &HiddenInformation::ClearCountClicks});
    ++clicksInRow;
    // On a device the fifth tap makes 5, which is not above 5; the sixth goes on.
    if (clicksInRow <= (EditorBridge::isEditor() ? kTapsInEditor : kTapsOnDevice)) return;
    // Left running, the timer would clear the count in the middle of a later series.
    CancelCalls({this, &HiddenInformation::ClearCountClicks});
    clicksInRow = 0;
    ShowAccessWindow();
}

void HiddenInformation::ShowAccessWindow() {
    const Ref<Scene> left = Stage::Active();
    // Read before the scene is unloaded, as the way back needs it.
    const std::string leftName = left->Name();
    Stage::SetActive(Stage::CreateEmpty(std::string(kMenuSceneName)));
    Stage::UnloadAsync(left);

    const Ref<SceneObject> camera = SceneObject::Create("Camera");
    camera->AddComponent<SoundListener>();
    camera->AddComponent<Camera>([](Camera& made) { made.background = kMenuBackground; });

    if (EditorBridge::isEditor()) return ShowWindow(leftName);
    AccessWindow::Show<AccessWindow>(passValue(), &HiddenInformation::ShowWindow, leftName, true);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
    HiddenWindow::Show(backToSceneName, CanvasConstructor::CreateSimpleCanvas());
}

} // namespace MOX
