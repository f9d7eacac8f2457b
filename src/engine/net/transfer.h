#pragma once

#include <curl/curl.h>

#include "engine/net/address.h"
#include "engine/net/web_request.h"

namespace engine {

/// The work behind a `WebRequest`. It follows redirects itself, so that every address passes the same checks.
class Transfer {
public:
    struct Answer {
        int code = 0;
        std::vector<WebHeader> headers;
        std::string body;
        std::size_t headerBytes = 0;
    };

    Transfer(std::string firstUrl, WebOptions options);
    Transfer(const Transfer&) = delete;
    ~Transfer() { Disconnect(); }

    bool IsDone() const { return !_handle; }
    void Abort();

    /// Calls no code of the game.
    static void AdvanceAll();
    static void AbortAll();

    const std::string url;
    Answer answer;
    std::string error;

private:
    void Fetch(const std::string& from);
    /// Why that address may not be fetched; empty if it may.
    std::string Objection(const std::optional<Address>& address) const;
    void Connect(const std::string& from, const Address& address);
    void Configure(const Address& address);
    void Conclude(CURLcode result);
    void Finish(std::string problem);
    void Disconnect();

    void TakeHeader(std::string_view line);
    void TakeBody(std::string_view bytes) { answer.body += bytes; }
    template <void (Transfer::*Take)(std::string_view)>
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self);
    /// False when nothing came.
    static bool Exchange();

    const WebOptions _options;
    const double _startTime;
    CURL* _handle = nullptr;
    curl_slist* _headerLines = nullptr;
    int _redirects = 0;
    bool _secure = false;
    std::size_t _bodyBytesInFrame = 0;
    bool _paused = false;
};

} // namespace engine
