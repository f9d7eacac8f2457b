#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handler.h"
#include "engine/core/routine.h"

namespace engine {

struct WebHeader {
    std::string name, value;
};

struct WebOptions {
    std::vector<WebHeader> headers;
    /// For the whole request, in real time; 0 for none.
    float timeoutSeconds = 0;
    /// A larger answer is an error.
    std::size_t mostBytes = 64 << 20;
};

/// A GET over http or https. It is performed off the main thread, and what has come reaches it at the start of a
/// frame. Copies name the same request; it is dropped with the last of them, unless a handler waits for it.
///
///     const WebRequest request = WebRequest::Get(url, {.timeoutSeconds = 30});
///     co_await request;
///     if (request.Succeeded()) Use(request.Body());
class WebRequest {
public:
    /// Follows redirects, but never from https to http. Without a network, or with an address that cannot be used,
    /// it is done at once, with an error.
    static WebRequest Get(std::string url, WebOptions options = {});

    /// As it was asked for.
    const std::string& Url() const;
    bool IsDone() const;
    /// The whole answer has come, with a code of 200 to 299.
    bool Succeeded() const { return IsDone() && Error().empty(); }
    /// Empty unless it has failed.
    const std::string& Error() const;

    /// 0 until the server has answered.
    int ResponseCode() const;
    /// The name's letter case does not count.
    std::optional<std::string> ResponseHeader(std::string_view name) const;
    /// The bytes so far.
    const std::string& Body() const;
    /// Moves the bytes out, for an answer too large to copy: `Body` is empty from then on, for every copy.
    std::string TakeBody() const;
    /// 0 while the size is unknown; exactly 1 only when the whole answer has come.
    float Progress() const;

    /// Unless it is done, it fails now.
    void Abort() const;
    /// Called once, at the start of a frame: never from within this, even if the request is done already.
    void WhenDone(Handler<const WebRequest&> handler) const;
    Wait ToWait() const;

    bool operator==(const WebRequest&) const = default;

    /// For the frame loop.
    static void AdvanceAll();
    /// For the end of the application: no handler is called.
    static void AbortAll();

private:
    explicit WebRequest(std::shared_ptr<class Transfer> transfer) : _transfer(std::move(transfer)) {}

    std::shared_ptr<Transfer> _transfer;
};

} // namespace engine
