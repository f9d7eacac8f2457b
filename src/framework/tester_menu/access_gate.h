#pragma once

#include <functional>
#include <memory>

#include "framework/ui/canvas_constructor.h"

namespace MOX::Utility {

/// Asks for a code on a canvas of its own, and lets the caller on only with the right one. It lives as long as its
/// buttons.
class AccessGateWindow : public CanvasConstructor, public std::enable_shared_from_this<AccessGateWindow> {
public:
    static constexpr Anchors kPlace{{0.2f, 0.25f}, {0.8f, 0.65f}};
    static constexpr float kSpacing = 10;

    /// Given the scene to return to.
    std::function<void(const std::string&)> OnSuccess;
    Ref<InputField> passwordInput;
    std::string targetValue;
    bool destroyWindowOnSuccses = true;
    std::string returnToSceneOnCancel;

    /// Builds the gate without its buttons; `Show` adds them.
    AccessGateWindow(std::string password, std::function<void(const std::string&)> onSuccess, std::string sceneOnCancel,
                     bool destroyOnSuccess);
    virtual ~AccessGateWindow() = default;

    /// Builds a gate and hands it to its buttons, which keep it.
    template <class Gate = AccessGateWindow, class... Arguments>
    static std::shared_ptr<Gate> Show(Arguments&&... arguments) {
        const auto gate = std::make_shared<Gate>(std::forward<Arguments>(arguments)...);
        gate->Wire();
        return gate;
    }

    /// "Enter": only the exact code goes on; anything else stays in the field, with no word said.
    void CheckValidPassword();
    /// "Cancel": back to the scene that was left, or, without one, just away.
    void CancelGate();
    void DestroyWindow();

private:
    /// The buttons come last, as they keep the gate.
    void Wire();
};

} // namespace MOX::Utility
