#pragma once

#include <optional>

#include "engine/core/handler.h"
#include "framework/localization/localization_text.h"
#include "framework/scenes/loadable_object.h"

namespace MOX::Localization {

/// Fetches one language's text table: from an https address, through a file cache, or else from the resources.
class LoadableLangText : public LoadableObject {
public:
    /// The table or null, whether it was loaded, and its language.
    using LoadResult = Handler<std::shared_ptr<LocalizationText>, bool, Language>;

    static constexpr std::string_view cacheFolder = "/CachedText/";

    /// `onDone` is called exactly once; never, for a format that is neither JSON nor XML.
    LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang);

    /// A saw-tooth: there is no real progress to tell.
    float progress() const override;
    Routine GetInstruction() override;

    /// Both answer whether a table was read and reported.
    bool LoadFromResources();
    /// Deletes a file that is of no use.
    bool LoadFromCache(std::optional<std::string>& cachedPath);
    /// Changes with the app's version. Nothing when the folder cannot be made.
    static std::optional<std::string> GetCachePath(std::string_view url);

private:
    Routine Download(std::optional<std::string> cachedPath);
    bool Parse(std::string_view content);
    bool ParseFetched(std::string_view content);
    void Report(bool success) const { onDone(success ? result : nullptr, success, targetLang); }

    TextFormat format = TextFormat::none;
    Language targetLang = Language::None;
    LoadResult onDone;
    std::shared_ptr<LocalizationText> result;
};

} // namespace MOX::Localization
