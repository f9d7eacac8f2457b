#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/core/agent_object.h"
#include "framework/ui/ordered_views.h"

namespace MOX {

/// A modal notice on the service canvas. Each `Show` makes a new one, which becomes the current one and shows only
/// what is set on it. Without its template it is inert, and every call harmless.
///
///     WarningPanel::Show("Sure?", false)->OnAccept({this, &Shop::Buy})->OnCancel(nullptr);
class WarningPanel : public AgentObject<WarningPanel>, public IOrderedView, public ClickListener {
public:
    static constexpr std::string_view kTemplate = "WarningPanel";

    /// Optional. It gets the triggers "Show" and "Hide".
    Ref<Animator> animator;
    Ref<Text> tigle_text, warning_text;
    Ref<Toggle> toggle;
    Ref<Text> toggle_text;
    Ref<Image> image;
    /// Optional.
    Ref<Image> process_indicator;
    Ref<Button> accept_button, cancel_button;

    static bool IsShown() { return bool(agent); }
    /// Only a panel below the fade can be an ordered view.
    static Ref<WarningPanel> Show(std::same_as<bool> auto layer_above_fade, bool isOrderedView = true) {
        return Create(layer_above_fade, isOrderedView);
    }
    static Ref<WarningPanel> Show(std::string message, bool layer_above_fade, bool isOrderedView = true);
    /// Closes the current panel only.
    static void Hide();

    static Ref<WarningPanel> ShowUpdateApplication();
    /// While there is a current panel, answers with that and shows nothing.
    static Ref<WarningPanel> ShowWarningTryLater(bool layer_above_fade = true, bool isOrderedView = true);
    static Ref<WarningPanel> ShowPleaseWait(bool layer_above_fade = true, bool externalLink = true);
    static Ref<WarningPanel> ShowNoConnection(bool layer_above_fade = true, bool isOrderedView = true);

    Ref<WarningPanel> SetTitle(std::string message);
    Ref<WarningPanel> SetMessage(std::string message);
    /// An empty message hides the toggle. `on_toggle` hears later changes only.
    Ref<WarningPanel> SetToggle(std::string toggle_message, Handler<bool> on_toggle = {}, bool def_value = true);
    bool TryGetToggleValue(bool& value) const;
    /// A click on the image counts as one on the accept button.
    Ref<WarningPanel> SetImage(const Ref<Sprite>& sprite, bool isBlinking = false);
    Ref<WarningPanel> SetEndlessImageBlinking();

    Ref<WarningPanel> OnAccept(Action on_accept, bool close_on_accept = true);
    Ref<WarningPanel> OnCancel(Action on_cancel, bool cloase_on_cancel = true);
    /// For a click anywhere but on its controls.
    Ref<WarningPanel> OnFadeClick(Action on_fade_click, bool close_on_click);

    Ref<WarningPanel> SetEndlessProgress(bool with_rotation = true);
    /// From 0 to 1.
    Ref<WarningPanel> SetProgress(float percent);
    Ref<WarningPanel> HideProgressIndicator();

    /// After real seconds, which do not run while it is hidden.
    Ref<WarningPanel> HideMessage(float delay);
    /// It stays for its closing animation, and is then destroyed.
    void HideMessage();

    void OnVisibilityChanged(bool visible) override;
    void WhenClicked(const PointerEvent&) override { click_on_fade(); }
    void Describe(Fields& fields) override;
    void Update() override;

private:
    static constexpr float kNoCountdown = -10;

    static Ref<WarningPanel> Create(bool aboveFade, bool isOrderedView);
    static Routine EndlessIndicatorAction(Ref<Image> fillImage);

    Action Closing();
    void Animate(const std::string& trigger) const;
    void ClickAccept(const PointerEvent*) const { accept_button->Click(); }
    void OnAcceptUpdate();
    void StartEndlessMotions();
    void StopEndlessProgress();
    void Dispose();

    Event<> click_on_fade;
    bool _inert = false;
    bool endless_process_enabled = false;
    /// The image's opacity before it began to blink.
    std::optional<float> _blinksFrom;
    float close_delay = 2 * kNoCountdown;
    bool disposed = false;
};

} // namespace MOX
