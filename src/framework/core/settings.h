#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/input/input.h"
#include "framework/core/path_info.h"

namespace engine {
class UiRect;
} // namespace engine

namespace MOX {

namespace SceneManagement {

enum class TransitionMethod { Default, Tween, None };

} // namespace SceneManagement

/// The form of the text tables. `Obsolete` is CSV.
enum class TextFormat : std::uint8_t { none, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot, XmlSeveralRoot };

/// How the sounds of one audio group play.
struct AudioGroupSettings {
    static constexpr int FX = 0, VOICE = 1, MUSIC = 2;

    bool isMusicLike = false;
    bool isSoloGroup = false;
    float volume_multiplier = 1;

    static std::string GetDefaultNameGroup(int index);
    void Describe(Fields& fields);
};

/// The one asset that configures the framework.
class MOXSettingsData : public Asset {
public:
    static constexpr std::string_view kPolicySite = "https://policy.example.com/";

    std::string android_policy_url = std::string(kPolicySite) + "privacy_policy_app.html";
    std::string ios_policy_url = std::string(kPolicySite) + "privacy_policy_appstore_tall_orchard.html";
    std::string android_terms_url = std::string(kPolicySite) + "terms_of_use_app.html";
    std::string ios_terms_url = std::string(kPolicySite) + "terms_of_use_appstore_tall_orchard.html";

    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    Language audio_standard_lang = Language::Russian;
    /// By group number.
    std::vector<AudioGroupSettings> audio_groups{{false, false, 0.8f}, {false, false, 1}, {true, true, 0.3f}};

    bool scene_loader_debug = false;
    float transition_duration = 0.5f;
    std::string first_scene_name = "MainMenu";
    std::string video_player_scene_name = "VideoPlayer";
    std::string splash_video_path;
    SceneManagement::TransitionMethod transition_method = SceneManagement::TransitionMethod::Tween;

    std::vector<Language> available_languages{Language::English, Language::Russian};
    /// The languages whose content ships inside the app.
    std::vector<Language> localized_local_storage;
    TextFormat locale_text_format = TextFormat::none;
    PathInfo localized_text_path{"LanguageText/Text", ""};

    bool asset_bundle_storage_enabled = false;
    /// Ends with its own "/".
    std::string global_bundle_storage_path;
    /// 0 stands for the app's own version.
    std::uint32_t custom_global_assets_version = PathInfo::without_version_folder;
    /// In seconds.
    int asset_bundle_request_timeout = 30;
    /// Replaced by the list in the bundle settings; older assets still carry it.
    std::vector<PathInfo> asssetbundle_pathes;

    bool interstitial_ad_startup_delay = true;
    bool experimental_logic = false;
    bool portrait_orientation_only = false;
    /// Off ends every start-up hook at its `AwakeStatic::Done`.
    bool static_awake_initialization = true;
    Key resized_capture_hotkey = Key::F12;
    bool locking_capture_aspects = false;

    std::uint32_t global_assets_version() const;
    /// Empty where content locations have no version folder.
    std::string global_assets_version_folder() const;

    void Describe(Fields& fields) override;
};

/// The way to the "ProjectSettings" asset.
class MOXSettings {
public:
    /// Loaded on first use; the code's defaults when there is no such asset. Shared and mutable: keep no copy.
    static MOXSettingsData& settings();
    static void Init();
    static bool AllowedAssetBundles();

    /// A switch for testers.
    static inline bool isUnlockedProgress = false;
    /// For the utility row of the testers' menu: "Unlock progress".
    static void AddUnlockProgressToHiddenMenu(const Ref<UiRect>& parent);
};

namespace ConstSettings {

/// All the digits of a version text as one number: "7.10.0" is 7100. 1 when that gives no 32-bit number.
std::uint32_t GetVersionNumber(std::string_view version_str);
/// Of the app's own version.
std::uint32_t GetVersionNumber();

} // namespace ConstSettings
} // namespace MOX
