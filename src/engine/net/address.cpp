/*
 * Lets libcurl split an address, then accepts it only with an http or https scheme and notes
 * whether its host is this machine.
 */
#include "engine/net/address.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/core/strings.h"

namespace engine {
namespace {

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    // A part that the address lacks leaves `text` null and becomes an empty string.
    return text ? ToLower(text) : std::string();
}

bool IsLoopback(const std::string& host) {
    in_addr number{};
    if (inet_pton(AF_INET, host.c_str(), &number) == 1) return ntohl(number.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

} // namespace

std::optional<Address> Address::Parse(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // `c_str()` would end at an embedded null, and only the part before it would be checked.
    if (url.find('\0') != url.npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return Address{scheme == "https", IsLoopback(PartOf(parsed.get(), CURLUPART_HOST))};
}

} // namespace engine
