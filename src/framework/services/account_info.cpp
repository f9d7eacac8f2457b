/*
 * Downloads a developer's store page and cuts the id of the first app out of its HTML. The
 * request's completion handler holds a copy of the AccountInfo, and the finished page goes through
 * ReadAnswer and FirstApp to the result handler. A failed request also reaches that handler, as an
 * empty AppId.
 */
#include "framework/services/account_info.h"

#include "engine/core/log.h"
#include "framework/services/store_page.h"
#include "framework/services/web_endpoints.h"

namespace MOX::AppStore {

using device::Platform;

namespace {

/// The bytes at either end of a page that link to other people's apps.
struct Margins {
    std::size_t head, tail;
};

constexpr Margins kAndroidMargins{190'000, 20'000}, kIosMargins{15'000, 85'000};

StorePage Within(Margins margins, std::string_view page) {
    const std::size_t outside = margins.head + margins.tail;
    // The size is compared first because the subtraction is unsigned and would wrap round on a
    // short page. An Android page of 250,000 bytes leaves 40,000 to search, starting at byte
    // 190,000; one under 210,000 is searched as empty text.
    return StorePage(page.size() < outside ? "" : page.substr(margins.head, page.size() - outside));
}

std::optional<std::string_view> FirstApp(Platform platform, std::string_view page) {
    if (platform == Platform::Android)
        return Within(kAndroidMargins, page).Take({"<a href=\"/store/apps/details?id="}, {"\""});
    const std::string appLink = WebEndpoints::Current().ios_store + "/us/app/";
    return Within(kIosMargins, page).Take({appLink, "&quot;targetId&quot;:&quot;"}, {"&quot;"});
}

} // namespace

WebRequest AccountInfo::LoadMostImportantApp(std::string_view accountID) const {
    const WebEndpoints& web = WebEndpoints::Current();
    const WebRequest request = StorePage::Request(platform == Platform::Android
                                                      ? fmt::format("{}/{}&hl=en", web.android_store, accountID)
                                                      : fmt::format("{}/us/developer/id{}", web.ios_store, accountID));
    // The handler captures a copy, not `this`, so the caller may drop the object while the page
    // still loads.
    request.WhenDone([account = *this](const WebRequest& done) { account.OnAccountPageLoaded(done); });
    return request;
}

void AccountInfo::OnAccountPageLoaded(const std::optional<WebRequest>& operation) const {
    result(ReadAnswer(operation));
}

AccountInfo::AppId AccountInfo::ReadAnswer(const std::optional<WebRequest>& operation) const {
    if (operation && operation->Succeeded()) return AppId(FirstApp(platform, operation->Body()));
    Log::Warning(operation ? "Load Account page error:" + operation->Error() : "Load Account page with NULL operation");
    return std::nullopt;
}

} // namespace MOX::AppStore
