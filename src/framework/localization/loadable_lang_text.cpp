/*
 * Brings in the text table of one language and hands it to a callback. GetInstruction picks the
 * source: an identifier that is not a valid URL is looked up in the resources, any other first in
 * the file cache and then on the network. The step that settles the outcome calls Report, so an
 * accepted format gets one report on either route. A downloaded table is kept in a file for later
 * runs.
 */
#include "framework/localization/loadable_lang_text.h"

#include <cmath>

#include "device/device.h"
#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/net/web_request.h"
#include "engine/storage/file_operations.h"
#include "engine/storage/folders.h"
#include "framework/core/debug.h"
#include "framework/core/enums.h"
#include "framework/localization/localization_manager.h"

namespace MOX::Localization {

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang)
    : LoadableObject(path.PathResource(targetLang)) {
    if (LocalizationManager::FileExtension(format).empty()) {
        MOXDebugExtensions::Error(MOXDebug::Localization,
                                  "LoadableLangText are not supported text format " + Utils::EnumText(format));
        // The format stays none, so GetInstruction ends at once and never reaches the unset
        // onDone. Obsolete, the CSV format, has no extension and is refused here too.
        return;
    }
    this->format = format;
    this->targetLang = targetLang;
    this->onDone = std::move(onDone);
}

float LoadableLangText::progress() const { return float(std::fmod(Clock::Now(), 1.0)); }

Routine LoadableLangText::GetInstruction() {
    if (format == TextFormat::none) co_return;
    if (!IsValidURL()) {
        if (!LoadFromResources()) Report(false);
    } else if (std::optional<std::string> cachedPath; !LoadFromCache(cachedPath)) {
        // A cache miss has still filled in cachedPath, and Download needs it to store the file. It
        // is empty only when the folder could not be made; the download then goes ahead without
        // storing.
        co_await Download(cachedPath);
    }
}

bool LoadableLangText::LoadFromResources() {
    bool parsed = false;
    Utils::Try("LoadableLangText: could not read resources " + identifier() + "\n", [&] {
        const Ref<TextAsset> asset = Resources::Require(identifier(), &IsA<TextAsset>).As<TextAsset>();
        parsed = asset && Parse(asset->text);
    });
    if (parsed) Report(true);
    return parsed;
}

bool LoadableLangText::LoadFromCache(std::optional<std::string>& cachedPath) {
    cachedPath = GetCachePath(identifier());
    if (!cachedPath || !FileExists(*cachedPath)) return false;
    bool parsed = false;
    Utils::Try("LoadableLangText: Read cache error:", [&] { parsed = ParseFetched(ReadFile(*cachedPath)); });
    if (parsed)
        Report(true);
    else
        Utils::Try("LoadableLangText: Delete cache error:", [&] { RemoveFile(*cachedPath); });
    return parsed;
}

std::optional<std::string> LoadableLangText::GetCachePath(std::string_view url) {
    const std::string folder = Folders::Current().cache + std::string(cacheFolder);
    if (!Utils::Try("LoadableLangText", [&] { MakeFolder(folder); })) return std::nullopt;
    // Only what follows the last slash goes into the name: texts/French in version 1.2 gives
    // French1.2.t. Without a slash, npos + 1 wraps to 0 and the whole text is kept.
    return fmt::format("{}{}{}.t", folder, url.substr(url.find_last_of("/\\") + 1), device::Device::kAppVersion);
}

Routine LoadableLangText::Download(std::optional<std::string> cachedPath) {
    const WebRequest request = WebRequest::Get(identifier() + std::string(LocalizationManager::FileExtension(format)));
    co_await request;
    bool parsed = false;
    if (request.Succeeded()) Utils::Try("LoadableLangText", [&] { parsed = ParseFetched(request.Body()); });
    // The table is reported first and the file written a frame later, so a slow or failed write
    // neither delays nor changes the result.
    Report(parsed);
    co_await NextFrame();
    if (parsed && cachedPath)
        Utils::Try("LoadableLangText: Write cache error:", [&] { ReplaceFile(*cachedPath, request.Body()); });
}

bool LoadableLangText::Parse(std::string_view content) {
    return LocalizationText::TryParse(content, format, result, Utils::EnumText(targetLang));
}

// Any JSON, a server's error note too, reads as a table without entries, and would stay cached until the next version.
bool LoadableLangText::ParseFetched(std::string_view content) {
    // The order matters: result may be read only after Parse has returned true, which means that
    // it is set.
    return !content.empty() && Parse(content) && !result->data.empty();
}

} // namespace MOX::Localization
