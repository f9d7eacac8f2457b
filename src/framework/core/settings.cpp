#include "framework/core/settings.h"

#include "device/device.h"
#include "engine/assets/resources.h"
#include "engine/core/lasting.h"
#include "engine/scene/fields.h"
#include "framework/core/awake_static.h"
#include "framework/core/editor_settings.h"
#include "framework/core/settings_assets.h"
#include "framework/ui/canvas_constructor.h"

namespace MOX {
namespace {

using Loaded = Ref<MOXSettingsData>;

} // namespace

std::string AudioGroupSettings::GetDefaultNameGroup(int index) {
    switch (index) {
    case FX: return "FX";
    case VOICE: return "VOICE";
    case MUSIC: return "MUSIC";
    default: return "Id " + std::to_string(index);
    }
}

void AudioGroupSettings::Describe(Fields& fields) {
    fields("isMusicLike", isMusicLike)("isSoloGroup", isSoloGroup)("volume_multiplier", volume_multiplier);
}

std::uint32_t MOXSettingsData::global_assets_version() const {
    if (custom_global_assets_version == PathInfo::without_version_folder) return 1;
    return custom_global_assets_version == 0 ? ConstSettings::GetVersionNumber() : custom_global_assets_version;
}

std::string MOXSettingsData::global_assets_version_folder() const {
    if (custom_global_assets_version == PathInfo::without_version_folder) return {};
    return std::to_string(MOXSettings::settings().global_assets_version());
}

void MOXSettingsData::Describe(Fields& fields) {
    fields("android_policy_url", android_policy_url);
    fields("ios_policy_url", ios_policy_url);
    fields("android_terms_url", android_terms_url);
    fields("ios_terms_url", ios_terms_url);
    fields("click_btn_sound", click_btn_sound);
    fields("audio_controller_debug", audio_controller_debug);
    fields("audio_standard_lang", audio_standard_lang);
    fields("audio_groups", audio_groups);
    fields("scene_loader_debug", scene_loader_debug);
    fields("transition_duration", transition_duration);
    fields("first_scene_name", first_scene_name);
    fields("video_player_scene_name", video_player_scene_name);
    fields("splash_video_path", splash_video_path);
    fields("transition_method", transition_method);
    fields("available_languages", available_languages);
    fields("localized_local_storage", localized_local_storage);
    fields("locale_text_format", locale_text_format);
    fields("localized_text_path", localized_text_path);
    fields("asset_bundle_storage_enabled", asset_bundle_storage_enabled);
    fields("global_bundle_storage_path", global_bundle_storage_path);
    fields("custom_global_assets_version", custom_global_assets_version);
    fields("asset_bundle_request_timeout", asset_bundle_request_timeout);
    fields("asssetbundle_pathes", asssetbundle_pathes);
    fields("interstitial_ad_startup_delay", interstitial_ad_startup_delay);
    fields("experimental_logic", experimental_logic);
    fields("portrait_orientation_only", portrait_orientation_only);
    fields("static_awake_initialization", static_awake_initialization);
    fields("resized_capture_hotkey", resized_capture_hotkey);
    fields("locking_capture_aspects", locking_capture_aspects);
}

MOXSettingsData& MOXSettings::settings() {
    if (!Lasting<Loaded>()) Init();
    return *Lasting<Loaded>();
}

void MOXSettings::Init() {
    Loaded loaded = Resources::Load<MOXSettingsData>("ProjectSettings");
    if (!loaded) loaded = Utils::CreateScriptableAsset<MOXSettingsData>("Resources/ProjectSettings.asset", true);
    if (!loaded) loaded = Asset::Create<MOXSettingsData>();
    Lasting<Loaded>() = loaded;
    AwakeStatic::enabled = loaded->static_awake_initialization;
}

void MOXSettings::AddUnlockProgressToHiddenMenu(const Ref<UiRect>& parent) {
    CanvasConstructor::AddToggle(parent, "Unlock progress", isUnlockedProgress,
                                 [](CanvasConstructor::ChangeToggle&, bool on) { isUnlockedProgress = on; });
}

bool MOXSettings::AllowedAssetBundles() {
    const Ref<EditorMOXSettingsData> editor = EditorMOXSettings::settings();
    return settings().asset_bundle_storage_enabled && (!editor || editor->allow_asset_bundles_in_editor);
}

std::uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
    std::string digits(version_str);
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return ParseNumber<std::uint32_t>(digits).value_or(1);
}

std::uint32_t ConstSettings::GetVersionNumber() { return GetVersionNumber(device::Device::kAppVersion); }

} // namespace MOX
