/*
 * Keeps one toast and reuses it: Show finds or makes the agent, wakes it, starts a new countdown
 * if asked and sets the text. Without a template a bare component takes its place, and its inert
 * mark keeps the setters away from parts it does not have.
 */
#include "framework/ui/service_message.h"

namespace MOX {

Ref<ServiceMessage> ServiceMessage::Show(std::string message, float duration) {
    CheckUIAgent(kTemplate);
    if (!agent) ServiceContainer::AddComponent<ServiceMessage>()->_inert = true;
    if (agent->_inert) return agent;
    agent->Self()->SetActive(true);
    // Otherwise the countdown of the previous text would hide the new one too early.
    agent->CancelCalls();
    if (duration > 0) Hide(duration);
    return agent->SetMessage(std::move(message));
}

void ServiceMessage::Hide(float delay) {
    if (!agent) return;
    if (delay > 0)
        agent->CallAfter(delay, {agent, &ServiceMessage::HideMessage});
    else
        agent->HideMessage();
}

Ref<ServiceMessage> ServiceMessage::SetPosition(TextAlignment anchor) {
    if (_inert) return this;
    // Anchors count row by row from the upper left: 5 is column 2, row 1, and gives (1, 0.5), the
    // middle of the right edge.
    const int column = int(anchor) % 3, row = int(anchor) / 3;
    const Vec2 fraction = Vec2(column, 2 - row) / 2.0f;
    const Ref<UiRect> rect = UiRect::On(Self());
    rect->SetPivot(fraction);
    rect->SetAnchors(Anchors::At(fraction));
    return this;
}

Ref<ServiceMessage> ServiceMessage::SetAlligment(TextAlignment anchor) {
    if (!_inert) message->style.alignment = anchor;
    return this;
}

Ref<ServiceMessage> ServiceMessage::SetMessage(std::string text) {
    if (!_inert) message->text = std::move(text);
    return this;
}

void ServiceMessage::HideMessage() {
    if (!_inert) Self()->SetActive(false);
}

} // namespace MOX
