/*
 * Builds a notice or a question as a chain: Create makes a new panel, and the setters show and
 * fill its parts and return it. Without a template the panel is an inert component, and the
 * setters leave its missing parts alone. Buttons, fade clicks and the countdown all close it
 * through HideMessage, which acts once and leaves the removal to Dispose. Blinking and endless
 * progress are routines, started again from stored state when a hidden panel returns.
 */
#include "framework/ui/warning_panel.h"

#include "engine/core/clock.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/exceptions.h"
#include "framework/core/smooth_instruction.h"
#include "framework/ui/endless_rotation.h"
#include "framework/ui/pointer_click.h"

namespace MOX {
namespace {

// How long the closing animation has before the object is destroyed.
constexpr float kClosingSeconds = 0.5f;
constexpr float kBlinkSeconds = 1, kFaintestBlink = 0.25f;
/// The indicator turns over while it is this near to empty or full.
constexpr float kTurningMargin = 0.01f;

void ShowText(const Ref<Text>& label, std::string text) {
    label->Self()->SetActive(true);
    label->text = std::move(text);
}

// An opaque picture fades to 0.25 and back, and a fainter one rises to 1 and back. The setter
// copies `image`, as it is used long after this call has returned.
Routine Blink(const Ref<Image>& image, float from) {
    const auto fade = [image](float alpha) { image->color.a = alpha; };
    return DoSmoothInstruction(from, from == 1 ? kFaintestBlink : 1, kBlinkSeconds, fade)
        .SetUnscaleTime(true)
        .SetLoop(-1, /*likeYoyo=*/true);
}

} // namespace

Ref<WarningPanel> WarningPanel::Create(bool aboveFade, bool isOrderedView) {
    // Forgetting the current agent makes room for a new panel, while an older one stays open.
    agent = nullptr;
    CheckUIAgent(kTemplate, /*add_beginning=*/!aboveFade);
    if (!agent) ServiceContainer::AddComponent<WarningPanel>()->_inert = true;
    // Held separately, because OnVisibilityChanged can make another panel the agent.
    const Ref<WarningPanel> panel = agent;
    if (panel->_inert) return panel;
    if (isOrderedView && !aboveFade) OrderedViewsManager::AddView(panel);
    panel->Animate("Show");
    return panel;
}

Ref<WarningPanel> WarningPanel::Show(std::string message, bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView)->SetMessage(std::move(message));
}

Ref<WarningPanel> WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView)->SetImage(Resources::Load<Sprite>("Nointernet"), /*isBlinking=*/true);
}

void WarningPanel::Hide() {
    if (agent) agent->HideMessage();
}

Ref<WarningPanel> WarningPanel::SetTitle(std::string message) {
    if (!_inert) ShowText(tigle_text, std::move(message));
    return this;
}

Ref<WarningPanel> WarningPanel::SetMessage(std::string message) {
    if (!_inert) ShowText(warning_text, std::move(message));
    return this;
}

Ref<WarningPanel> WarningPanel::SetToggle(std::string toggle_message, Handler<bool> on_toggle, bool def_value) {
    if (_inert) return this;
    // An empty message hides the toggle, and leaves its value and handlers as they were.
    toggle->Self()->SetActive(!toggle_message.empty());
    if (toggle_message.empty()) return this;
    ShowText(toggle_text, std::move(toggle_message));
    // Old handlers go before SetOn and the new one comes after it, so setting the default value
    // calls neither.
    toggle->changed.Clear();
    toggle->SetOn(def_value);
    toggle->changed += std::move(on_toggle);
    return this;
}

bool WarningPanel::TryGetToggleValue(bool& value) const {
    if (!_inert) value = toggle->IsOn();
    return !_inert;
}

Ref<WarningPanel> WarningPanel::SetImage(const Ref<Sprite>& sprite, bool isBlinking) {
    if (_inert) return this;
    image->Self()->SetActive(true);
    image->sprite = sprite;
    auto& click = PointerClickHandler::On(image->Self())->click;
    // Taken off first, so that one click does not accept twice after a second SetImage.
    click -= {this, &WarningPanel::ClickAccept};
    click += {this, &WarningPanel::ClickAccept};
    return isBlinking ? SetEndlessImageBlinking() : this;
}

Ref<WarningPanel> WarningPanel::SetEndlessImageBlinking() {
    // Once it blinks, the picture's alpha changes all the time, so a second call would store a
    // value from the middle of a blink.
    if (_inert || _blinksFrom) return this;
    _blinksFrom = image->color.a;
    StartEndlessMotions();
    return this;
}

Ref<WarningPanel> WarningPanel::OnAccept(Action on_accept, bool close_on_accept) {
    if (_inert) return this;
    accept_button->Self()->SetActive(true);
    accept_button->clicked += std::move(on_accept);
    if (close_on_accept) accept_button->clicked += Closing();
    return this;
}

Ref<WarningPanel> WarningPanel::OnCancel(Action on_cancel, bool cloase_on_cancel) {
    if (_inert) return this;
    cancel_button->Self()->SetActive(true);
    cancel_button->clicked += std::move(on_cancel);
    if (!cloase_on_cancel) return this;
    // Taken off and put back, so that closing is registered once and comes after the handler just
    // added.
    cancel_button->clicked -= Closing();
    cancel_button->clicked += Closing();
    return this;
}

Ref<WarningPanel> WarningPanel::OnFadeClick(Action on_fade_click, bool close_on_click) {
    // Taken off in either case, so a later call with `close_on_click` false also withdraws the
    // closing that an earlier call asked for. Handlers given before stay.
    click_on_fade -= Closing();
    click_on_fade += std::move(on_fade_click);
    if (close_on_click) click_on_fade += Closing();
    return this;
}

Ref<WarningPanel> WarningPanel::SetEndlessProgress(bool with_rotation) {
    // Without the check on the flag, a second call would add another EndlessRotation.
    if (endless_process_enabled || !process_indicator) return this;
    process_indicator->Self()->SetActive(true);
    if (with_rotation) process_indicator->Self()->AddComponent<EndlessRotation>();
    endless_process_enabled = true;
    StartEndlessMotions();
    return this;
}

Ref<WarningPanel> WarningPanel::SetProgress(float percent) {
    if (_inert) return this;
    Utils::Try("Warning Panel progress", [&] {
        // A running endless routine would overwrite the given amount in the next frame.
        StopEndlessProgress();
        process_indicator->Self()->SetActive(true);
        process_indicator->SetFillAmount(percent);
    });
    return this;
}

Ref<WarningPanel> WarningPanel::HideProgressIndicator() {
    if (!process_indicator) return this;
    StopEndlessProgress();
    process_indicator->Self()->SetActive(false);
    return this;
}

Ref<WarningPanel> WarningPanel::HideMessage(float delay) {
    // Only arms the countdown, which Update runs down. A later call replaces the time that was
    // left.
    if (!_inert) close_delay = delay;
    return this;
}

void WarningPanel::HideMessage() {
    // A click and the countdown may both ask for closing; the first one counts.
    if (std::exchange(disposed, true)) return;
    // A newer panel may be the agent by now, and then it stays so.
    if (IsAgent()) agent = nullptr;
    if (_inert) {
        OrderedViewsManager::RemoveView(this);
        // An inert panel is a component on the shared service container, so only the component is
        // destroyed. Dispose would take the whole object.
        return DestroyImmediate(this);
    }
    Animate("Hide");
    // In real time, so that a stopped game clock does not keep the panel on the screen.
    DelayedCallHandler::Invoke(this, {this, &WarningPanel::Dispose}, kClosingSeconds, /*realtime=*/true,
                               /*undestroyable=*/true);
}

void WarningPanel::OnVisibilityChanged(bool visible) {
    if (visible && disposed) return; // one that is closing does not come back
    // Read before SetActive changes it. A panel that is already showing does not play its opening
    // again.
    const bool returns = visible && !Self()->IsActiveSelf();
    Self()->SetActive(visible);
    if (visible) agent = this;
    if (!returns) return;
    Animate("Show");
    StartEndlessMotions();
}

void WarningPanel::Describe(Fields& fields) {
    fields("animator", animator)("tigle_text", tigle_text)("warning_text", warning_text);
    fields("toggle", toggle)("toggle_text", toggle_text)("image", image)("process_indicator", process_indicator);
    fields("accept_button", accept_button)("cancel_button", cancel_button);
}

void WarningPanel::Update() {
    if (close_delay <= kNoCountdown) return;
    // The delay goes on falling below zero, so this may be called in several frames; HideMessage
    // ignores the repeats.
    if (close_delay < 0) HideMessage();
    close_delay -= Clock::RealDelta();
}

Routine WarningPanel::EndlessIndicatorAction(Ref<Image> fillImage) {
    for (;;) {
        // A wave with a period of two seconds: 0 at 0 s, 0.5 at 0.5 s, 1 at 1 s, and 0.5 again at
        // 1.5 s.
        const float fill = 1 - std::abs(float(std::fmod(Clock::RealNow(), 2)) - 1);
        fillImage->SetFillAmount(fill);
        if (fill < kTurningMargin || fill > 1 - kTurningMargin)
            fillImage->Self()->SetLocalScale({-fillImage->Self()->LocalScale().x, 1, 1});
        co_await NextFrame();
    }
}

// The cast picks the overload without a delay. Each call builds an equal Action, which is how `-=`
// finds the one added before.
Action WarningPanel::Closing() { return {this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage)}; }

void WarningPanel::Animate(const std::string& trigger) const {
    if (animator) animator->SetTrigger(trigger);
}

// Hiding the panel ends its routines; those of a hidden one wait for its return.
void WarningPanel::StartEndlessMotions() {
    if (!Self()->IsActive()) return;
    // Both motions stop and start again together, so adding one does not leave two routines
    // driving the other.
    StopAllRoutines();
    if (endless_process_enabled) StartRoutine(EndlessIndicatorAction(process_indicator));
    if (_blinksFrom) StartRoutine(Blink(image, *_blinksFrom));
}

void WarningPanel::StopEndlessProgress() {
    // The flag is set only when there is an indicator, so the lines below can use it without a
    // check.
    if (!std::exchange(endless_process_enabled, false)) return;
    DestroyImmediate(process_indicator->GetComponent<EndlessRotation>());
    StopAllRoutines();
    // StopAllRoutines has ended the blinking as well. With this cleared, SetEndlessImageBlinking
    // can start it anew.
    _blinksFrom.reset();
}

void WarningPanel::Dispose() {
    // The panel leaves the ordered views only here, so it keeps its place among them while its
    // closing animation plays.
    OrderedViewsManager::RemoveView(this);
    Destroy(Self());
}

} // namespace MOX
