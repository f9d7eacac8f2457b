#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "device/options.h"
#include "engine/scene/object.h"
#include "engine/storage/bundle_cache.h"
#include "framework/core/mox.h"
#include "framework/localization/language.h"

namespace MOX {

/// Where a piece of content lives: a root, then the language in lower case, then an ending.
/// Flags are `same_as<bool>` where a text literal would otherwise pass for one.
class PathInfo {
public:
    static constexpr std::string_view postfix_bundles = "Bundles";
    static constexpr std::string_view osx_standalone_unified = "StandaloneOSX";
    static constexpr std::string_view windows_standalone_unified = "StandaloneWindows";
    static constexpr std::string_view android_unified = "Android";
    static constexpr std::string_view ios_unified = "iOS";
    static constexpr std::string_view separator = "/";
    /// The prefix that stands for the settings' shared download root.
    static constexpr std::string_view main_project_folder = "main";
    static constexpr std::uint32_t without_version_folder = 0xFFFFFFFF;

    std::string prefix, postfix;

    PathInfo() = default;
    PathInfo(std::string_view prefix, std::string_view postfix) : prefix(prefix), postfix(postfix) {}
    template <std::same_as<bool> Flag = bool>
    explicit PathInfo(std::string_view postfix, Flag unique = true) : postfix(postfix) {
        SetUnique(unique);
    }

    /// For the running platform and the settings' content version.
    std::string Path(Language lang = Language::None) const;
    /// A language that ships with the app is found in the streaming folder.
    template <std::same_as<bool> Flag = bool>
    std::string Path(Language lang, std::string_view platform, std::string_view version,
                     Flag allow_editor_redirect = true) const {
        return Path(lang, StreamingFolder(), platform, version, allow_editor_redirect);
    }
    std::string Path(Language lang, std::string_view local_root, std::string_view platform, std::string_view version,
                     bool allow_editor_redirect = true, bool allow_local_lang = true) const;
    /// Nothing for a language that ships with the app.
    std::optional<std::string> GetRoot(Language lang = Language::None, bool allow_local_lang = true) const;

    /// As a resource path; for a language that ships with the app, only the root's last folder counts.
    std::string PathResource(Language lang, bool allow_local_lang = true, bool force_local = false) const;
    std::optional<std::string> GetRootForResource(Language lang, bool allow_local_lang = true,
                                                  bool force_local = false) const;

    bool IsUnique() const { return prefix != main_project_folder; }
    void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }
    bool IsHttps(Language lang = Language::None, bool allow_local_lang = true) const;
    bool IsLocal(Language lang = Language::None, bool allow_local_lang = true) const {
        return !IsHttps(lang, allow_local_lang);
    }

    static std::string GetPlatformFolderName();
    static std::string GetPlatformFolderName(device::Platform platform);
    /// For the bundle that the last name of that location stands for.
    static void ClearOtherCachedVersions(std::string_view bundle, const BundleVersion& version);

    std::string ToString() const { return GetRoot().value_or("") + postfix; }
    bool operator==(const PathInfo&) const = default;
    void Describe(Fields& fields);

private:
    static const std::string& StreamingFolder();
    const std::string& Base() const;
};

} // namespace MOX

template <>
struct std::hash<MOX::PathInfo> {
    std::size_t operator()(const MOX::PathInfo& path) const {
        return hash<string>()(path.prefix) ^ (hash<string>()(path.postfix) << 1);
    }
};
