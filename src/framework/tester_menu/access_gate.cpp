/*
 * Builds a window with a code field and two buttons, and calls OnSuccess only when the typed text
 * equals the expected code. The constructor makes the canvas and the field, and Wire then adds the
 * buttons, whose handlers hold the gate. Cancelling loads the scene that was left or, without one,
 * removes the window.
 */
#include "framework/tester_menu/access_gate.h"

#include "engine/scene/stage.h"
#include "engine/ui/layout.h"

namespace MOX::Utility {

namespace {

constexpr float kPadding = 10;

} // namespace

AccessGateWindow::AccessGateWindow(std::string password, std::function<void(const std::string&)> onSuccess,
                                   std::string sceneOnCancel, bool destroyOnSuccess)
    : CanvasConstructor("AccessGate", CreateSimpleCanvas()), OnSuccess(std::move(onSuccess)),
      targetValue(std::move(password)), destroyWindowOnSuccses(destroyOnSuccess),
      returnToSceneOnCancel(std::move(sceneOnCancel)) {
    baseTran->SetAnchors(kPlace);
    const Ref<ColumnLayout> column = baseObject->AddComponent<ColumnLayout>();
    column->spacing = kSpacing;
    column->padding = Vec2(kPadding);

    passwordInput = AddInputField(baseTran);
    passwordInput->content = InputField::Content::Pin;
}

// shared_from_this needs a shared pointer that already owns the gate, so the constructor cannot do
// this.
void AccessGateWindow::Wire() {
    AddButton(baseTran, "Enter", [gate = shared_from_this()] { gate->CheckValidPassword(); });
    AddButton(baseTran, "Cancel", [gate = shared_from_this()] { gate->CancelGate(); });
}

void AccessGateWindow::CheckValidPassword() {
    // A build without a code keeps the gate shut.
    if (!OnSuccess || !passwordInput || targetValue.empty() || passwordInput->text != targetValue) return;
    if (destroyWindowOnSuccses) DestroyWindow();
    OnSuccess(returnToSceneOnCancel);
}

void AccessGateWindow::CancelGate() {
    if (returnToSceneOnCancel.empty()) return DestroyWindow();
    Stage::Load(returnToSceneOnCancel);
}

// Takes away the parent, the canvas made for this gate, and with it all that lies on it.
void AccessGateWindow::DestroyWindow() {
    if (baseObject && baseObject->Parent()) Destroy(baseObject->Parent());
}

} // namespace MOX::Utility
