#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

/// A line to type in, from a press on it until Enter or a press elsewhere. Typing and erasing happen at its end.
class InputField : public Selectable {
public:
    enum class Content {
        Standard,
        /// Only digits can be typed, and stars are shown for them.
        Pin,
    };

    InputField() { squashes = false; }

    /// UTF-8. Set it at any time; the label follows before the frame is drawn.
    std::string text;
    Content content = Content::Standard;
    /// Where it is shown.
    Ref<Text> label;

    void Describe(Fields& fields) override;
    void Update() override;
    void LateUpdate() override;
    void WhenDisabled() override;

private:
    bool IsBeingTypedIn() const { return IsSelected() && IsInteractable(); }
    void Type(std::string_view typed);
    void EraseLast();
};

} // namespace engine
