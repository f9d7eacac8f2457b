/*
 * Builds the addresses of an app's page in the Android and iOS stores, fetches one, and turns the
 * answer into an ApplicationInfo. LoadAppInfo starts the request; when it ends, OnAppPageLoaded
 * has ReadAnswer pick the parser for the loader's platform, then passes the record, or null, to
 * the listeners. The Android page is searched as text with one StorePage cursor that moves from
 * field to field, while the iOS answer is read as JSON. The stored operation marks the request
 * that counts: an answer to another one calls no listener.
 */
#include "framework/services/application_info_loader.h"

#include <array>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/storage/json.h"
#include "engine/text/utf8.h"
#include "framework/core/exceptions.h"
#include "framework/core/utils.h"
#include "framework/services/store_page.h"
#include "framework/services/web_endpoints.h"

namespace MOX::AppStore {

using device::Platform;
using device::SystemLanguage;
using Record = ApplicationInfo::Record;

namespace {

struct LanguageCodes {
    SystemLanguage lang;
    std::string_view android, ios;
};

constexpr auto kLanguageCodes = [] {
    using enum SystemLanguage;
    return std::to_array<LanguageCodes>({
        {Arabic, "ar", "bh"},    {Chinese, "zh", "hk"}, {Czech, "cs", "cz"},      {Danish, "da", "dk"},
        {Dutch, "nl", "nl"},     {Finnish, "fi", "fi"}, {French, "fr", "fr"},     {German, "de", "de"},
        {Greek, "el", "gr"},     {Italian, "it", "it"}, {Japanese, "ja", "jp"},   {Korean, "ko", "kr"},
        {Norwegian, "no", "no"}, {Polish, "pl", "pl"},  {Portuguese, "pt", "pt"}, {Romanian, "ro", "ro"},
        {Russian, "ru", "ru"},   {Spanish, "es", "es"}, {Swedish, "sv", "se"},    {Thai, "th", "th"},
        {Turkish, "tr", "tr"},
    });
}();
constexpr LanguageCodes kOtherLanguages{SystemLanguage::English, "en", "us"};

/// A long page starts with scripts, which are passed over.
constexpr std::size_t kLongPage = 400'000, kScriptBytes = 350'000;
constexpr std::size_t kLongestDescription = 100, kShortenedDescription = 95;
constexpr std::string_view kImageMarker = "<img src=\"", kIconSize = "=w240";
constexpr std::string_view kParseFailure = "Parse Application Page";

std::string LookupUrl(std::string_view by, std::string_view id, SystemLanguage lang) {
    return fmt::format("{}/{}/lookup?{}={}", WebEndpoints::Current().ios_lookup,
                       ApplicationInfoLoader::GetLanguageISO2(lang, Platform::IOS), by, id);
}

// Works on decoded characters, so the cut cannot fall inside a multi-byte one. A text of 100
// characters comes back unchanged; one of 101 becomes its first 95 and three dots.
std::string Shortened(std::string_view description) {
    const std::u32string characters = DecodeUtf8(description);
    if (characters.size() <= kLongestDescription) return std::string(description);
    return EncodeUtf8(characters.substr(0, kShortenedDescription)) + "...";
}

bool ReadIcon(StorePage& page, ApplicationInfo& info) {
    while (page.SkipPast(kImageMarker)) {
        // Looks ahead on a copy, so an image of another size leaves the page just past its marker
        // and the search goes on to the next one.
        StorePage ahead = page;
        const auto address = ahead.TakeUntil({"\""});
        if (!address || address->find(kIconSize) == address->npos) continue;
        info.iconURL(*address);
        page = ahead;
        return true;
    }
    return false;
}

// The version is known by its first dot, and starts one character before it.
void ReadVersion(StorePage& page, ApplicationInfo& info) {
    // The last character before the dot comes from the decoded text, as the last byte alone could
    // be part of a longer character. An empty lead has no last character, so it counts as not
    // found and the version keeps its old value.
    const auto lead = page.Take({">Current Version<"}, {"."});
    const auto rest = lead && !lead->empty() ? page.TakeUntil({"<"}) : std::nullopt;
    if (rest) info.version = EncodeUtf8(std::u32string{DecodeUtf8(*lead).back()}).append(*rest);
}

// The reads share one cursor, so their order matters. A field that is not found keeps the value it
// had.
void ReadDetails(StorePage& page, ApplicationInfo& info) {
    if (const auto name = page.Take({"itemprop=\"name\">", ">"}, {"<"}))
        info.name(Utils::UnencodeHtml(std::string(*name)));
    // The marker swallows the start of the path, and the prefix puts it back without the leading
    // slash: /store/apps/developer?id=X is kept as store/apps/developer?id=X.
    if (const auto account = page.Take({"href=\"/store/apps/dev"}, {"\""}))
        info.accountId(std::string(ApplicationInfo::androidAccountIdPrefix).append(*account));
    if (const auto image = page.Take({"data-screenshot-item-index=", "srcset=\""}, {" ", "\""})) info.imageURL(*image);
    if (const auto text = page.Take({"<meta itemprop=\"description\" ", "content=\""}, {"\">"}))
        info.description = Shortened(*text);
    ReadVersion(page, info);
}

} // namespace

void ApplicationInfoLoader::AppiOSLookup::Describe(Fields& fields) { fields("results", results); }

ApplicationInfoLoader::ApplicationInfoLoader(Platform platform, ApplicationInfo::Callback result) : platform(platform) {
    onLoaded += std::move(result);
}

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(std::string_view appId, SystemLanguage lang) {
    return fmt::format("{}/store/apps/details?id={}&hl={}", WebEndpoints::Current().android_store, appId,
                       GetLanguageISO2(lang, Platform::Android));
}

std::string ApplicationInfoLoader::GetiOSAppInfoURL(std::string_view appId, SystemLanguage lang) {
    return LookupUrl("bundleId", appId, lang);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(std::string_view iTunesId, SystemLanguage lang) {
    return LookupUrl("id", iTunesId, lang);
}

// The two codes can differ for one language: Swedish is sv for Android and se for iOS. A language
// that is not in the table gets en or us.
std::string_view ApplicationInfoLoader::GetLanguageISO2(SystemLanguage lang, Platform platform) {
    const auto found = std::ranges::find(kLanguageCodes, lang, &LanguageCodes::lang);
    const LanguageCodes& codes = found == kLanguageCodes.end() ? kOtherLanguages : *found;
    return platform == Platform::Android ? codes.android : codes.ios;
}

// The callback holds a shared pointer to the loader, which keeps it alive until the request has
// ended. A second call before the answer replaces the stored operation, and the listeners then
// wait for the newer request.
WebRequest ApplicationInfoLoader::LoadAppInfo(std::string url) {
    _operation = StorePage::Request(std::move(url));
    _operation->WhenDone([self = shared_from_this()](const WebRequest& request) { self->OnAppPageLoaded(request); });
    return *_operation;
}

void ApplicationInfoLoader::OnAppPageLoaded(const WebRequest& request) {
    const Record loaded = ReadAnswer(request);
    // A callback may bring in another, which must not be left waiting; or it may start the next request.
    while (_operation == request && onLoaded.HasListeners()) std::exchange(onLoaded, {})(loaded);
    // A request that a callback has started stays in place: without its handle, its answer would
    // match nothing and its listeners would not be called.
    if (_operation == request) _operation.reset();
}

// A failed request or an empty body gives null and leaves info alone. Otherwise info becomes
// whatever the parser returns, null included.
Record ApplicationInfoLoader::ReadAnswer(const WebRequest& request) {
    if (!request.Succeeded()) {
        Log::Warning("Load Application Page error:" + request.Error());
        return nullptr;
    }
    if (request.Body().empty()) {
        Log::Error("Application info loaded empty data");
        return nullptr;
    }
    return info = platform == Platform::Android ? ParseAndroidPage(request.Body()) : ParseiOSPage(request.Body());
}

Record ApplicationInfoLoader::ParseAndroidPage(std::string_view data) {
    // A page of 400,001 bytes is read from byte 350,000 on, one of 400,000 from its start.
    const std::string text = EncodeUtf8(DecodeUtf8(data.substr(data.size() > kLongPage ? kScriptBytes : 0)));
    // An earlier failure leaves info null. Otherwise the existing record is filled in place, so
    // whoever already holds it sees the change.
    if (!info) info = std::make_shared<ApplicationInfo>();
    StorePage page(text);
    if (text.starts_with(kImageMarker) || ReadIcon(page, *info)) {
        // When reading the details fails, control falls through to the end and the half-filled
        // record is dropped.
        if (Utils::Try(kParseFailure, [&] { ReadDetails(page, *info); })) return info;
    } else {
        Log::Warning("Parse wrong Applciation page");
        Utils::Try(kParseFailure, [&] { WriteFile("LastPageAdContent.data", text); });
    }
    return info = nullptr;
}

// Uses the first result alone. Text that cannot be parsed and an empty list of results both give
// null.
Record ApplicationInfoLoader::ParseiOSPage(std::string_view data) {
    AppiOSLookup lookup;
    if (!Utils::Try(kParseFailure, [&] { lookup = ReadLeniently<AppiOSLookup>(ParseJson(data)); })) return nullptr;
    if (!lookup.results.empty()) return std::make_shared<ApplicationInfo>(std::move(lookup.results.front()));
    Log::Error("AppiOSLookup is empty");
    return nullptr;
}

} // namespace MOX::AppStore
