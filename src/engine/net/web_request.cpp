/*
 * Hands every call on a request to the transfer that its copies share, and keeps one list of
 * handlers waiting for requests to be done. Once a frame, AdvanceAll first lets the transfers take
 * in what has come, then calls the handlers whose requests are done by then. Each waiter holds a
 * copy of its request, which keeps the transfer alive until its handler has run or the list is
 * cleared.
 */
#include "engine/net/web_request.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guard.h"
#include "engine/core/lasting.h"
#include "engine/core/strings.h"
#include "engine/net/transfer.h"

namespace engine {
namespace {

struct Waiter {
    WebRequest request;
    Handler<const WebRequest&> handler;
};

struct Waiters : std::vector<Waiter> {};

} // namespace

WebRequest WebRequest::Get(std::string url, WebOptions options) {
    return WebRequest(std::make_shared<Transfer>(std::move(url), std::move(options)));
}

const std::string& WebRequest::Url() const { return _transfer->url; }

bool WebRequest::IsDone() const { return _transfer->IsDone(); }

const std::string& WebRequest::Error() const { return _transfer->error; }

int WebRequest::ResponseCode() const { return _transfer->answer.code; }

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
    for (const WebHeader& header : _transfer->answer.headers)
        if (EqualsIgnoreCase(header.name, name)) return header.value;
    return std::nullopt;
}

const std::string& WebRequest::Body() const { return _transfer->answer.body; }

std::string WebRequest::TakeBody() const { return std::exchange(_transfer->answer.body, {}); }

float WebRequest::Progress() const {
    if (Succeeded()) return 1;
    // A header that is missing or not a number counts as size 0, so the progress stays 0 until the
    // request succeeds.
    const std::size_t size = ParseNumber<std::size_t>(ResponseHeader("Content-Length").value_or("")).value_or(0);
    // With 50 of 200 bytes this gives 0.25. With all 200 but the request not yet done, the cap
    // gives the largest float below 1.
    return size == 0 ? 0 : std::min(float(Body().size()) / float(size), std::nextafter(1.0f, 0.0f));
}

void WebRequest::Abort() const { _transfer->Abort(); }

void WebRequest::WhenDone(Handler<const WebRequest&> handler) const {
    Lasting<Waiters>().push_back({*this, std::move(handler)});
}

Wait WebRequest::ToWait() const {
    // The condition holds its own copy, so the request lives on while it is awaited.
    return Until([request = *this] { return request.IsDone(); });
}

void WebRequest::AdvanceAll() {
    Transfer::AdvanceAll();
    Waiters& waiters = Lasting<Waiters>();
    // By index: a handler may add more, and those wait for the next frame.
    for (std::size_t i = 0, count = waiters.size(); i < std::min(count, waiters.size()); ++i) {
        if (!waiters[i].request.IsDone()) continue;
        // Copied out before the call, since the handler may add waiters and so move the list's
        // storage, or clear it. The null left behind marks the entry as spent.
        const Waiter waiter{waiters[i].request, std::exchange(waiters[i].handler, nullptr)};
        Guard("Web request", [&] { waiter.handler(waiter.request); });
    }
    // Erased only after the loop, so that the indices stay valid during it.
    std::erase_if(waiters, [](const Waiter& waiter) { return !waiter.handler; });
}

void WebRequest::AbortAll() {
    Lasting<Waiters>().clear();
    Transfer::AbortAll();
}

} // namespace engine
