/*
 * Makes the Escape key a switch for one quit question. While enabled, the component hears the key,
 * opens a WarningPanel if it holds none, and otherwise hides the one it holds. Accepting requests
 * the quit and leaves the panel open, while a click on the fade closes it.
 */
#include "framework/ui/quit_menu.h"

#include "engine/runtime/runtime.h"
#include "framework/core/key_listener.h"
#include "framework/localization/localization_manager.h"

namespace MOX {

void QuitMenu::ShowQuitDialogue() {
    // A press during the closing animation also ends here, and the panel ignores it, so no second
    // question opens on top of the first.
    if (panel) return panel->HideMessage();
    panel = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage),
                               /*layer_above_fade=*/false)
                ->OnAccept(&Runtime::RequestQuit, /*close_on_accept=*/false)
                ->OnCancel(nullptr)
                ->OnFadeClick(nullptr, /*close_on_click=*/true);
    Decorate();
}

void QuitMenu::HideDialogue() {
    // Lets go of the panel at once, so the next ShowQuitDialogue builds a new one even while this
    // one is still closing.
    if (panel) std::exchange(panel, nullptr)->HideMessage();
}

void QuitMenu::Describe(Fields& fields) {
    fields("localizationKey", localizationKey)("defaultMessage", defaultMessage)("picture", picture);
    fields.Method("ShowQuitDialogue", &QuitMenu::ShowQuitDialogue).Method("HideDialogue", &QuitMenu::HideDialogue);
}

void QuitMenu::WhenEnabled() { KeyListener::AddKey(Key::Escape, {this, &QuitMenu::OnKey}); }

void QuitMenu::WhenDisabled() { KeyListener::OnKeyPressed() -= {this, &QuitMenu::OnKey}; }

void QuitMenu::OnKey(Key key) {
    if (key == Key::Escape) ShowQuitDialogue();
}

void QuitMenu::Decorate() const {
    if (panel->accept_button) panel->accept_button->Self()->tag = kConfirmTag;
    if (!picture || !panel->image) return;
    // Not through `SetImage`: a child who pats the picture must not quit the game.
    panel->image->sprite = picture;
    panel->image->Self()->SetActive(true);
}

} // namespace MOX
