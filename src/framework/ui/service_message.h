#pragma once

#include "engine/ui/text.h"
#include "framework/core/agent_object.h"

namespace MOX {

/// The one toast: a line of text on the service canvas. Without its template it is inert, and every call harmless.
class ServiceMessage : public AgentObject<ServiceMessage> {
public:
    static constexpr std::string_view kTemplate = "ServiceMessage";

    Ref<Text> message;

    /// Replaces the text that it showed. With a `duration`, in game seconds, it hides by itself.
    static Ref<ServiceMessage> Show(std::string message, float duration = 0);
    static void Hide(float delay = 0);

    /// Where on the screen it is.
    Ref<ServiceMessage> SetPosition(TextAlignment anchor);
    Ref<ServiceMessage> SetAlligment(TextAlignment anchor);
    Ref<ServiceMessage> SetMessage(std::string text);
    void HideMessage();

    void Describe(Fields& fields) override { fields("message", message); }

private:
    bool _inert = false;
};

} // namespace MOX
