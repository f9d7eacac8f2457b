#include "engine/net/transfer.h"

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/core/live_list.h"
#include "engine/core/strings.h"
#include "engine/net/network.h"

namespace engine {
namespace {

constexpr int kMostRedirects = 8;
constexpr std::size_t kMostHeaderBytes = 256 << 10;
/// One exchange reads little, so a frame goes on with them while bytes keep coming, up to this long.
constexpr std::chrono::milliseconds kTimeInFrame{2};
constexpr int kLoopbackWaitMilliseconds = 4;
/// Of a body in one frame: a single exchange would otherwise take all that has come, megabytes on a fast line, and
/// hold the frame for milliseconds.
constexpr std::size_t kMostBodyBytesInFrame = 256 << 10;

struct Traffic {
    /// Made, and the library started with it, by the first request that goes out.
    CURLM* connections = nullptr;
    LiveList<Transfer> transfers;
    int underWay = 0;
    std::size_t bytesReceived = 0;
};

CURLM* Connections() {
    CURLM*& connections = Lasting<Traffic>().connections;
    if (!connections && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) connections = curl_multi_init();
    return connections;
}

bool BreaksItsLine(const WebHeader& header) {
    return (header.name + header.value).find_first_of("\r\n") != std::string::npos;
}

template <class Value>
Value Ask(CURL* handle, CURLINFO what) {
    Value value{};
    curl_easy_getinfo(handle, what, &value);
    return value;
}

void TrustAlso(CURL* handle, std::string authorities) {
    if (authorities.empty()) return;
    // It takes the place of the system's one file of authorities; the system's folder of them still counts.
    curl_blob blob{authorities.data(), authorities.size(), CURL_BLOB_COPY};
    curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &blob);
    curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
}

} // namespace

Transfer::Transfer(std::string firstUrl, WebOptions options)
    : url(std::move(firstUrl)), _options(std::move(options)), _startTime(Clock::RealNow()) {
    Fetch(url);
}

void Transfer::Fetch(const std::string& from) {
    const std::optional<Address> address = Address::Parse(from);
    error = Objection(address);
    if (error.empty()) Connect(from, *address);
}

std::string Transfer::Objection(const std::optional<Address>& address) const {
    if (!Network::IsReachable()) return "No network";
    if (!address) return "Not an http or https address";
    if (_secure && !address->isSecure) return "Redirected from https to http";
    if (_redirects > kMostRedirects) return "Too many redirects";
    if (Network::Current().loopbackOnly && !address->isLoopback) return "Only this machine can be reached";
    if (std::any_of(_options.headers.begin(), _options.headers.end(), BreaksItsLine)) return "Malformed request header";
    return {};
}

void Transfer::Connect(const std::string& from, const Address& address) {
    _handle = Connections() ? curl_easy_init() : nullptr;
    if (!_handle) return Finish("The web library cannot be started");
    _secure = address.isSecure;
    answer = {};
    curl_easy_setopt(_handle, CURLOPT_URL, from.c_str());
    Configure(address);
    curl_multi_add_handle(Connections(), _handle);
    Lasting<Traffic>().transfers.Add(this);
    ++Lasting<Traffic>().underWay;
}

void Transfer::Configure(const Address& address) {
    for (const auto& [name, value] : _options.headers)
        _headerLines = curl_slist_append(_headerLines, (name + ": " + value).c_str());
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headerLines);
    curl_easy_setopt(_handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, &Receive<&Transfer::TakeHeader>);
    curl_easy_setopt(_handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &Receive<&Transfer::TakeBody>);
    curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L); // an abort does not wait for a name to be looked up
    if (address.isLoopback) curl_easy_setopt(_handle, CURLOPT_PROXY, "");
    TrustAlso(_handle, Network::Current().extraAuthorities);
}

template <void (Transfer::*Take)(std::string_view)>
std::size_t Transfer::Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    if constexpr (Take == &Transfer::TakeBody) {
        // Paused, the library keeps these bytes and hands them over again once it goes on.
        if (transfer._bodyBytesInFrame >= kMostBodyBytesInFrame) {
            transfer._paused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        transfer._bodyBytesInFrame += count;
    }
    (transfer.*Take)({bytes, count});
    Lasting<Traffic>().bytesReceived += count;
    const Answer& answer = transfer.answer;
    const bool fits = answer.body.size() <= transfer._options.mostBytes && answer.headerBytes <= kMostHeaderBytes;
    return fits ? count : CURL_WRITEFUNC_ERROR;
}

void Transfer::TakeHeader(std::string_view line) {
    answer.headerBytes += line.size();
    answer.code = int(Ask<long>(_handle, CURLINFO_RESPONSE_CODE));
    if (line.starts_with("HTTP/"))
        answer.headers.clear();
    else if (const std::size_t colon = line.find(':'); colon != line.npos)
        answer.headers.push_back({std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1)))});
    else
        return;
    // Room for the whole body at once, so that no frame copies megabytes to make more.
    if (answer.headers.empty() || !EqualsIgnoreCase(answer.headers.back().name, "Content-Length")) return;
    if (const auto length = ParseNumber<std::size_t>(answer.headers.back().value))
        answer.body.reserve(std::min(*length, _options.mostBytes));
}

void Transfer::Conclude(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return Finish("The answer is too large");
    if (result != CURLE_OK) return Finish(curl_easy_strerror(result));
    const char* redirect = Ask<char*>(_handle, CURLINFO_REDIRECT_URL);
    if (!redirect) return Finish(answer.code / 100 == 2 ? "" : fmt::format("HTTP {}", answer.code));
    const std::string next = redirect;
    Disconnect();
    ++_redirects;
    Fetch(next);
}

void Transfer::Abort() {
    if (!IsDone()) Finish("Request aborted");
}

void Transfer::Finish(std::string problem) {
    error = std::move(problem);
    Disconnect();
}

void Transfer::Disconnect() {
    if (!_handle) return;
    curl_multi_remove_handle(Connections(), _handle);
    curl_easy_cleanup(std::exchange(_handle, nullptr));
    curl_slist_free_all(std::exchange(_headerLines, nullptr));
    Lasting<Traffic>().transfers.Remove(this);
    --Lasting<Traffic>().underWay;
}

bool Transfer::Exchange() {
    const std::size_t before = Lasting<Traffic>().bytesReceived;
    int count = 0;
    curl_multi_perform(Connections(), &count);
    while (const CURLMsg* message = curl_multi_info_read(Connections(), &count))
        static_cast<Transfer*>(Ask<void*>(message->easy_handle, CURLINFO_PRIVATE))->Conclude(message->data.result);
    return Lasting<Traffic>().bytesReceived != before;
}

void Transfer::AdvanceAll() {
    if (Lasting<Traffic>().underWay == 0) return;
    Lasting<Traffic>().transfers.ForEach([](Transfer& transfer) {
        transfer._bodyBytesInFrame = 0;
        if (transfer._handle && std::exchange(transfer._paused, false))
            curl_easy_pause(transfer._handle, CURLPAUSE_CONT);
    });
    if (Network::Current().loopbackOnly) curl_multi_poll(Connections(), nullptr, 0, kLoopbackWaitMilliseconds, nullptr);
    const auto end = std::chrono::steady_clock::now() + kTimeInFrame;
    while (Exchange() && std::chrono::steady_clock::now() < end) continue;

    Lasting<Traffic>().transfers.ForEach([](Transfer& transfer) {
        const float limit = transfer._options.timeoutSeconds;
        if (limit > 0 && HasReached(Clock::RealNow(), transfer._startTime + limit)) transfer.Finish("Request timeout");
    });
}

void Transfer::AbortAll() {
    Traffic& traffic = Lasting<Traffic>();
    traffic.transfers.ForEach([](Transfer& transfer) { transfer.Abort(); });
    if (traffic.connections) curl_multi_cleanup(std::exchange(traffic.connections, nullptr));
}

} // namespace engine
