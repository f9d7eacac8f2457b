/*
 * Gives widgets a second set of class names in a nested namespace, while their behaviour stays in
 * the base classes. The first group derives directly; the second goes through a template that adds
 * nothing but an empty marker.
 */
#pragma once

#include "framework/localization/lang_widgets.h"
#include "framework/localization/language_text.h"
#include "framework/ui/alignment.h"
#include "framework/ui/pause_panel.h"
#include "framework/ui/quit_menu.h"
#include "framework/ui/service_fade.h"
#include "framework/ui/service_message.h"
#include "framework/ui/smart_aspect_ratio.h"

/// The concrete classes that scenes and templates name.
namespace MOX::Linker {

// The `MOX::` is needed: the bare name already means the class being declared here, which cannot
// be its own base.
class ServiceMessage : public MOX::ServiceMessage {};
class WarningPanel : public MOX::WarningPanel {};
class ServiceFade : public MOX::ServiceFade {};
class SmartAspectRatio : public MOX::SmartAspectRatio {};

/// Code uses `Base` itself; only content still names the subclass.
template <class Base>
class Retired : public Base {
public:
    // Being empty, the marker need not take up storage of its own.
    [[no_unique_address]] LinkerWarning lm;
};

class Alignment : public Retired<MOX::Alignment> {};
class CanvasBlocker : public Retired<MOX::CanvasBlocker> {};
class DialoguePanel : public Retired<MOX::DialoguePanel> {};
class LanguageTextKey : public Retired<Localization::LanguageTextKey> {};
class PausePanel : public Retired<MOX::PausePanel> {};
class PointerClickHandler : public Retired<MOX::PointerClickHandler> {};
class QuitMenu : public Retired<MOX::QuitMenu> {};
class SettingsPanel : public Retired<MOX::SettingsPanel> {};
class SlidingPanel : public Retired<Localization::SlidingPanel> {};

} // namespace MOX::Linker
