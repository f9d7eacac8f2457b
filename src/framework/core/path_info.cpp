#include "framework/core/path_info.h"

#include "engine/scene/fields.h"
#include "engine/storage/folders.h"
#include "framework/core/editor_settings.h"
#include "framework/core/enums.h"
#include "framework/core/settings.h"

namespace MOX {
namespace {

bool ShipsWithApp(Language lang) {
    return lang != Language::None && std::ranges::count(MOXSettings::settings().localized_local_storage, lang) > 0;
}

std::string LanguagePart(Language lang) { return lang == Language::None ? "" : ToLower(Utils::EnumText(lang)); }

std::string AsFolder(std::string_view name) {
    return name.empty() ? "" : std::string(name).append(PathInfo::separator);
}

std::string LastFolder(const std::string& root) {
    const std::size_t last = root.rfind('/');
    return last == std::string::npos || last == 0 ? root : root.substr(root.rfind('/', last - 1) + 1);
}

std::string_view PlatformName(device::Platform platform) {
    switch (platform) {
    case device::Platform::MacOS: return PathInfo::osx_standalone_unified;
    case device::Platform::Windows: return PathInfo::windows_standalone_unified;
    case device::Platform::IOS: return PathInfo::ios_unified;
    case device::Platform::Android: return PathInfo::android_unified;
    default: return EnumName(platform);
    }
}

} // namespace

std::string PathInfo::Path(Language lang) const {
    return Path(lang, GetPlatformFolderName(), MOXSettings::settings().global_assets_version_folder());
}

std::string PathInfo::Path(Language lang, std::string_view local_root, std::string_view platform,
                           std::string_view version, bool allow_editor_redirect, bool allow_local_lang) const {
    const std::string file = LanguagePart(lang) + postfix;
    const Ref<EditorMOXSettingsData> editor = allow_editor_redirect ? EditorMOXSettings::settings() : nullptr;
    if (editor && editor->always_local_url_in_editor)
        return AsFolder(editor->path_buffer_bundles) + AsFolder(platform) + file;
    const std::string root = GetRoot(lang, allow_local_lang).value_or("");
    if (root.empty()) return AsFolder(local_root) + AsFolder(platform) + file;
    return root + AsFolder(platform) + AsFolder(version) + file;
}

std::optional<std::string> PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
    if (allow_local_lang && ShipsWithApp(lang)) return std::nullopt;
    return Base();
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
    return GetRootForResource(lang, allow_local_lang, force_local).value_or("") + LanguagePart(lang) + postfix;
}

std::optional<std::string> PathInfo::GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const {
    if (prefix.empty()) return std::nullopt;
    return force_local || (allow_local_lang && ShipsWithApp(lang)) ? LastFolder(Base()) : Base();
}

bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
    return GetRoot(lang, allow_local_lang).value_or("").starts_with("https://");
}

std::string PathInfo::GetPlatformFolderName() { return GetPlatformFolderName(device::Device::GetPlatform()); }

std::string PathInfo::GetPlatformFolderName(device::Platform platform) {
    return std::string(PlatformName(platform)).append(postfix_bundles);
}

void PathInfo::ClearOtherCachedVersions(std::string_view bundle, const BundleVersion& version) {
    BundleCache::RemoveOtherVersions(bundle.substr(bundle.rfind(separator) + 1), version);
}

void PathInfo::Describe(Fields& fields) { fields("prefix", prefix)("postfix", postfix); }

const std::string& PathInfo::StreamingFolder() { return Folders::Current().streaming; }

const std::string& PathInfo::Base() const {
    return IsUnique() ? prefix : MOXSettings::settings().global_bundle_storage_path;
}

} // namespace MOX
