/*
 * Picks pieces out of a store page by plain text search. The object holds a view of the unread
 * rest, and each successful step cuts off its front, so searches only go forward.
 */
#include "framework/services/store_page.h"

#include <algorithm>

namespace MOX::AppStore {
namespace {

constexpr const char* kUserAgent =
    "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";

} // namespace

WebRequest StorePage::Request(std::string url) {
    return WebRequest::Get(std::move(url), {.headers = {{"User-Agent", kUserAgent}}});
}

bool StorePage::SkipPast(std::string_view marker) {
    const std::size_t at = _rest.find(marker);
    if (at == _rest.npos) return false;
    _rest.remove_prefix(at + marker.size());
    return true;
}

// The end itself stays unread: with ends "<" and "&", "4.2&x<" gives "4.2" and leaves "&x<". An
// absent end yields npos, the largest value, so it loses to any found.
std::optional<std::string_view> StorePage::TakeUntil(Marks ends) {
    std::size_t nearest = _rest.npos;
    for (const std::string_view end : ends) nearest = std::min(nearest, _rest.find(end));
    if (nearest == _rest.npos) return std::nullopt;
    const std::string_view taken = _rest.substr(0, nearest);
    _rest.remove_prefix(nearest);
    return taken;
}

// Searches on a copy, so a late failure leaves this unmoved.
std::optional<std::string_view> StorePage::Take(Marks markers, Marks ends) {
    StorePage ahead = *this;
    for (const std::string_view marker : markers)
        if (!ahead.SkipPast(marker)) return std::nullopt;
    const auto taken = ahead.TakeUntil(ends);
    if (taken) *this = ahead;
    return taken;
}

} // namespace MOX::AppStore
