#pragma once

#include "engine/input/input.h"
#include "framework/ui/warning_panel.h"

namespace MOX {

/// Answers the back key by asking whether to quit.
class QuitMenu : public Component {
public:
    /// The tag of the button that quits.
    static constexpr std::string_view kConfirmTag = "ConfirmQuit";

    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";
    /// Optional: asks the question of those who cannot read.
    Ref<Sprite> picture;

    /// Closes the question when it is open.
    void ShowQuitDialogue();
    void HideDialogue();

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void OnKey(Key key);
    void Decorate() const;

    Ref<WarningPanel> panel;
};

} // namespace MOX
