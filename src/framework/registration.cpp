/*
 * Registers the framework's components and assets with the engine's type registry in one pass,
 * without conditions. Plain types go in as lists, while the ads test panel, the notifications, the
 * testers' menu, the rating offer and the content bundles also have registration functions of
 * their own, called next to the related types. The pass keeps no state of its own and returns
 * nothing.
 */
#include "framework/registration.h"
#include "framework/bundles/bundle_widgets.h"

#include "device/ads_cards.h"
#include "engine/scene/types.h"
#include "framework/audio/audio_toggle.h"
#include "framework/audio/button_click_sound.h"
#include "framework/bundles/bundles_manager.h"
#include "framework/core/linker.h"
#include "framework/core/small_components.h"
#include "framework/hints/gesture_demo.h"
#include "framework/localization/language_text.h"
#include "framework/rate_me/rate_me_base_offer.h"
#include "framework/rate_me/rate_me_views.h"
#include "framework/scenes/loading_widgets.h"
#include "framework/services/banner_lifecycle.h"
#include "framework/services/external_links.h"
#include "framework/services/hidden_menu_ads_extension.h"
#include "framework/services/link_buttons.h"
#include "framework/services/native_notifications.h"
#include "framework/services/notification_builder.h"
#include "framework/services/version_check.h"
#include "framework/tester_menu/extensions.h"
#include "framework/tester_menu/test_helper.h"
#include "framework/ui/endless_rotation.h"
#include "framework/ui/linker.h"
#include "framework/ui/quality_settings_menu.h"
#include "framework/ui/safe_area_container.h"

namespace MOX {

// A new component needs its header included above and its name in one of these lists. The two
// using directives further down take effect from where they stand, so types of SceneManagement and
// RateMePlugin have to come after them or be qualified.
void RegisterFrameworkTypes() {
    Types::Register<Linker::ProjectSettingsContainer, Linker::EditorMOXSettingsData>();
    Types::Register<ObsoletedPrefabComponent, DestroyWithDelay, NoInternetPlug>();
    Types::Register<Audio::AudioToggle, ButtonClickSound>();

    // Overlays and panels
    Types::Register<Linker::WarningPanel, Linker::ServiceMessage, OrderedGameObject>();
    Types::Register<Linker::DialoguePanel, Linker::SettingsPanel, Linker::PausePanel, PauseButton, PauseToggleButton>();
    Types::Register<Linker::CanvasBlocker, Linker::PointerClickHandler, Linker::QuitMenu>();

    // Screen layout
    Types::Register<Linker::Alignment, Linker::SmartAspectRatio, EndlessRotation, QualitySettingsMenu>();
    Types::Register<Utility::SafeAreaContainer, Utility::SafeAreaAlignment>();

    // Links and translated labels
    Types::Register<WebEndpoints, OpenPolicyURL, OpenURL, UpdateAppButton, ExternalLinkComponent>();

    // The ads test panel of the testers' menu
    ADS::HiddenMenuAdsExtension::MarkHiddenMenuExtensions();
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
    // The deprecation warning is silenced for this one call. The push and pop around it keep the
    // warning as it was for the other lists, where use of a deprecated type is still reported.
    Types::Register<Linker::LanguageTextKey, Localization::LanguageText>();
#pragma clang diagnostic pop
    Types::Register<Localization::LangButton, Localization::LangToggle, Linker::SlidingPanel>();

    // Reminders, and their place in the testers' menu
    Types::Register<NotificationBuilder>();
    // Needed besides the list above, which covers the component but not the entry in the testers'
    // menu.
    NativeNotifications::MarkHiddenMenuExtensions();

    using namespace SceneManagement;
    Types::Register<Linker::ServiceFade, LoadingIndicator, LoadingPercent, LoadingProgressRect>();
    Types::Register<MOX_Tutorials::Finger, MOX_Tutorials::Test>();
    Types::Register<ADS::Core::BannerListener, ADS::Core::BannerPannelCollider, device::ads::AdCards>();

    // The testers' menu
    Types::Register<HiddenMenuSettings, HiddenInformation, HiddenInformation::TestHelper>();
    Utility::MarkFrameworkExtensions();

    // The rating dialogue
    using namespace RateMePlugin;
    // These are the five components of the dialogue's views; one added there has to be listed here
    // as well. The offer below adds its part to the testers' menu through its own Register.
    Types::Register<PanelScript, StarScript, RateButtonScript, CloseButton, TextScript>();
    RataMeBaseOffer::Register();

    // Content bundles
    Types::Register<BundlesSettingsData>();
    Types::Register<BundleLoadingProgress, LanguageBundleProgress, ImageFromBundle, UpdateAssetBundlesButton>();
    BundlesManager::Register();
}

} // namespace MOX
