#include "engine/net/transfer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/core/live_list.h"
#include "engine/core/strings.h"
#include "engine/net/address.h"
#include "engine/net/network.h"

namespace engine {
namespace {

constexpr int kMostRedirects = 8;
constexpr std::size_t kMostHeaderBytes = 256 << 10;
/// Of a body, handed to the game in one frame: a copy this large takes some tens of microseconds, while a whole
/// answer that has come at once on a fast line may be megabytes.
constexpr std::size_t kMostBodyBytesInFrame = 256 << 10;
/// Frames that are not paced by a display wait this long at most for news from the web thread.
constexpr std::chrono::milliseconds kLoopbackWait{4};
/// The web thread sleeps until it is woken, by the network or by a frame; this is only a backstop.
constexpr int kIdleWaitMilliseconds = 1000;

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

struct TransferJob {
    TransferJob(std::string firstUrl, WebOptions webOptions)
        : url(std::move(firstUrl)), options(std::move(webOptions)), network(Network::Current()) {}

    /// Why that address may not be fetched; empty if it may.
    std::string Objection(const std::optional<Address>& address) const {
        if (network.reachability == Reachability::None) return "No network";
        if (!address) return "Not an http or https address";
        if (secure && !address->isSecure) return "Redirected from https to http";
        if (redirects > kMostRedirects) return "Too many redirects";
        if (network.loopbackOnly && !address->isLoopback) return "Only this machine can be reached";
        if (std::any_of(options.headers.begin(), options.headers.end(), BreaksItsLine))
            return "Malformed request header";
        return {};
    }

    const std::string url;
    const WebOptions options;
    /// As it was when the request was made.
    const Network network;

    // The web thread's alone.
    CURL* handle = nullptr;
    curl_slist* headerLines = nullptr;
    int redirects = 0;
    bool secure = false;
    std::size_t headerBytes = 0, bodyBytes = 0;

    // Shared with the frame, under the web thread's lock.
    /// One more for every redirect: what came before it is dropped.
    int attempt = 0;
    int code = 0;
    std::vector<WebHeader> headers;
    std::size_t headersVersion = 0;
    /// Of the body, as it came: a frame takes them all at once, without a copy.
    std::deque<std::string> arrived;
    bool finished = false;
    std::string error;
};

namespace {

/// Owns the connections and performs every transfer. The frames hand requests over and take what has come, under
/// `mutex`, which also guards the shared part of each job.
class WebThread {
public:
    WebThread() : _thread([this] { Run(); }) {}
    WebThread(const WebThread&) = delete;
    ~WebThread() {
        {
            const std::lock_guard lock(mutex);
            _stopping = true;
            Wake();
        }
        _thread.join();
    }

    /// With `mutex` held.
    void HandOver(std::vector<std::shared_ptr<TransferJob>> jobs) {
        _arrivals.insert(_arrivals.end(), jobs.begin(), jobs.end());
        Wake();
    }

    void LetGo(std::shared_ptr<TransferJob> job) {
        const std::lock_guard lock(mutex);
        _dropped.push_back(std::move(job));
        Wake();
    }

    std::mutex mutex;
    /// Told whenever a job has changed.
    std::condition_variable news;
    std::uint64_t newsCount = 0;

private:
    void Run();
    /// With `mutex` held, so that the connections are not torn down meanwhile.
    void Wake() {
        if (_connections) curl_multi_wakeup(_connections);
    }
    /// With `mutex` held.
    void Tell() {
        ++newsCount;
        news.notify_all();
    }

    void Fetch(TransferJob& job, const std::string& from);
    void Connect(TransferJob& job, const std::string& from, const Address& address);
    void Conclude(TransferJob& job, CURLcode result);
    void Finish(TransferJob& job, std::string problem);
    void Disconnect(TransferJob& job);

    void TakeHeader(TransferJob& job, std::string_view line);
    template <bool isBody>
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* job);

    // The thread's alone.
    std::vector<std::shared_ptr<TransferJob>> _underWay;

    // Under `mutex`.
    std::vector<std::shared_ptr<TransferJob>> _arrivals, _dropped;
    bool _stopping = false;
    CURLM* _connections = nullptr;

    /// Last, so that it starts once all the rest is made.
    std::thread _thread;
};

/// On the web thread, that thread: `Receive` is called with a job alone.
thread_local WebThread* theThread = nullptr;

struct Traffic {
    /// Made by the first frame that has a request to hand over.
    std::unique_ptr<WebThread> thread;
    LiveList<Transfer> transfers;
    int underWay = 0;
    std::uint64_t newsSeen = 0;
    /// Some body has come that a frame could not take whole.
    bool backlog = false;
};

} // namespace

void WebThread::Run() {
    theThread = this;
    static std::once_flag started;
    static bool usable = false;
    std::call_once(started, [] { usable = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    CURLM* const connections = usable ? curl_multi_init() : nullptr;
    {
        const std::lock_guard lock(mutex);
        _connections = connections;
    }
    for (;;) {
        std::vector<std::shared_ptr<TransferJob>> arrivals, dropped;
        {
            const std::lock_guard lock(mutex);
            if (_stopping) break;
            std::swap(arrivals, _arrivals);
            std::swap(dropped, _dropped);
        }
        for (const auto& job : arrivals) {
            _underWay.push_back(job);
            if (connections)
                Fetch(*job, job->url);
            else
                Finish(*job, "The web library cannot be started");
        }
        for (const auto& job : dropped) {
            Disconnect(*job);
            std::erase(_underWay, job);
        }
        if (!connections) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        int count = 0;
        curl_multi_perform(connections, &count);
        while (const CURLMsg* message = curl_multi_info_read(connections, &count))
            Conclude(*static_cast<TransferJob*>(Ask<void*>(message->easy_handle, CURLINFO_PRIVATE)),
                     message->data.result);
        curl_multi_poll(connections, nullptr, 0, kIdleWaitMilliseconds, nullptr);
    }
    for (const auto& job : _underWay) Disconnect(*job);
    _underWay.clear();
    {
        const std::lock_guard lock(mutex);
        _connections = nullptr;
    }
    if (connections) curl_multi_cleanup(connections);
}

void WebThread::Fetch(TransferJob& job, const std::string& from) {
    const std::optional<Address> address = Address::Parse(from);
    if (std::string problem = job.Objection(address); !problem.empty()) return Finish(job, std::move(problem));
    if (job.redirects > 0) {
        // The answer that redirected is dropped; one that was refused stays, beside its error.
        const std::lock_guard lock(mutex);
        ++job.attempt;
        job.code = 0;
        job.headers.clear();
        ++job.headersVersion;
        job.arrived.clear();
        Tell();
    }
    Connect(job, from, *address);
}

void WebThread::Connect(TransferJob& job, const std::string& from, const Address& address) {
    job.handle = curl_easy_init();
    if (!job.handle) return Finish(job, "The web library cannot be started");
    job.secure = address.isSecure;
    job.headerBytes = job.bodyBytes = 0;
    CURL* const handle = job.handle;
    curl_easy_setopt(handle, CURLOPT_URL, from.c_str());
    for (const auto& [name, value] : job.options.headers)
        job.headerLines = curl_slist_append(job.headerLines, (name + ": " + value).c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, job.headerLines);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, &job);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &job);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &Receive<false>);
    curl_easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &job);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive<true>);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L); // an abort does not wait for a name to be looked up
    if (address.isLoopback) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    TrustAlso(handle, job.network.extraAuthorities);
    curl_multi_add_handle(_connections, handle);
}

template <bool isBody>
std::size_t WebThread::Receive(char* bytes, std::size_t, std::size_t count, void* job) {
    TransferJob& receiving = *static_cast<TransferJob*>(job);
    const std::string_view taken(bytes, count);
    if constexpr (isBody) {
        receiving.bodyBytes += count;
        if (receiving.bodyBytes > receiving.options.mostBytes) return CURL_WRITEFUNC_ERROR;
        std::string piece(taken);
        const std::lock_guard lock(theThread->mutex);
        receiving.arrived.push_back(std::move(piece));
        theThread->Tell();
    } else {
        receiving.headerBytes += count;
        if (receiving.headerBytes > kMostHeaderBytes) return CURL_WRITEFUNC_ERROR;
        theThread->TakeHeader(receiving, taken);
    }
    return count;
}

void WebThread::TakeHeader(TransferJob& job, std::string_view line) {
    const int code = int(Ask<long>(job.handle, CURLINFO_RESPONSE_CODE));
    const std::lock_guard lock(mutex);
    job.code = code;
    ++job.headersVersion;
    Tell();
    if (line.starts_with("HTTP/"))
        job.headers.clear();
    else if (const std::size_t colon = line.find(':'); colon != line.npos)
        job.headers.push_back({std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1)))});
}

void WebThread::Conclude(TransferJob& job, CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return Finish(job, "The answer is too large");
    if (result != CURLE_OK) return Finish(job, curl_easy_strerror(result));
    const char* redirect = Ask<char*>(job.handle, CURLINFO_REDIRECT_URL);
    const int code = int(Ask<long>(job.handle, CURLINFO_RESPONSE_CODE));
    if (!redirect) return Finish(job, code / 100 == 2 ? "" : fmt::format("HTTP {}", code));
    const std::string next = redirect;
    Disconnect(job);
    ++job.redirects;
    Fetch(job, next);
}

void WebThread::Finish(TransferJob& job, std::string problem) {
    Disconnect(job);
    {
        const std::lock_guard lock(mutex);
        job.finished = true;
        job.error = std::move(problem);
        Tell();
    }
    // Last: this may be the job's last owner.
    std::erase_if(_underWay, [&](const auto& held) { return held.get() == &job; });
}

void WebThread::Disconnect(TransferJob& job) {
    if (!job.handle) return;
    curl_multi_remove_handle(_connections, job.handle);
    curl_easy_cleanup(std::exchange(job.handle, nullptr));
    curl_slist_free_all(std::exchange(job.headerLines, nullptr));
}

Transfer::Transfer(std::string firstUrl, WebOptions options)
    : url(std::move(firstUrl)), _timeoutSeconds(options.timeoutSeconds), _mostBytes(options.mostBytes),
      _startTime(Clock::RealNow()), _job(std::make_shared<TransferJob>(url, std::move(options))) {
    error = _job->Objection(Address::Parse(url));
    if (!error.empty()) {
        _done = true;
        _job = nullptr;
        return;
    }
    Lasting<Traffic>().transfers.Add(this);
    ++Lasting<Traffic>().underWay;
}

void Transfer::Abort() {
    if (!IsDone()) Finish("Request aborted");
}

void Transfer::Finish(std::string problem) {
    error = std::move(problem);
    Drop();
}

void Transfer::Drop() {
    if (std::exchange(_done, true)) return;
    Traffic& traffic = Lasting<Traffic>();
    traffic.transfers.Remove(this);
    --traffic.underWay;
    std::shared_ptr<TransferJob> job = std::move(_job);
    if (_handedOver && traffic.thread) traffic.thread->LetGo(std::move(job));
}

void Transfer::Collect() {
    TransferJob& job = *_job;
    if (job.attempt != _attempt) {
        _attempt = job.attempt;
        answer = {};
        _arrived.clear();
        _roomMade = false;
    }
    answer.code = job.code;
    if (job.headersVersion != _headersSeen) {
        _headersSeen = job.headersVersion;
        answer.headers = job.headers;
    }
    if (_arrived.empty())
        std::swap(_arrived, job.arrived);
    else
        std::move(job.arrived.begin(), job.arrived.end(), std::back_inserter(_arrived));
    job.arrived.clear();
    if ((_finished = job.finished)) _outcome = job.error;
}

void Transfer::Deliver() {
    // Room for the whole body at once, so that no frame copies megabytes to make more.
    if (!_arrived.empty() && !std::exchange(_roomMade, true))
        for (const WebHeader& header : answer.headers)
            if (EqualsIgnoreCase(header.name, "Content-Length"))
                answer.body.reserve(std::min(ParseNumber<std::size_t>(header.value).value_or(0), _mostBytes));
    for (std::size_t count = 0; !_arrived.empty() && count < kMostBodyBytesInFrame; _arrived.pop_front()) {
        answer.body += _arrived.front();
        count += _arrived.front().size();
    }
    if (!_arrived.empty()) Lasting<Traffic>().backlog = true;
    if (!_finished || !_arrived.empty()) return;
    error = std::move(_outcome);
    // The web thread has let go of it already.
    _handedOver = false;
    Drop();
}

void Transfer::AdvanceAll() {
    Traffic& traffic = Lasting<Traffic>();
    if (traffic.underWay == 0) return;
    std::vector<std::shared_ptr<TransferJob>> fresh;
    traffic.transfers.ForEach([&](Transfer& transfer) {
        if (!std::exchange(transfer._handedOver, true)) fresh.push_back(transfer._job);
    });
    if (!traffic.thread) traffic.thread = std::make_unique<WebThread>();
    WebThread& thread = *traffic.thread;
    {
        std::unique_lock lock(thread.mutex);
        if (!fresh.empty()) thread.HandOver(std::move(fresh));
        // Frames that come faster than real time would let a time-out pass before any server could answer.
        if (Network::Current().loopbackOnly && !traffic.backlog)
            thread.news.wait_for(lock, kLoopbackWait, [&] { return thread.newsCount != traffic.newsSeen; });
        traffic.newsSeen = thread.newsCount;
        traffic.transfers.ForEach([](Transfer& transfer) { transfer.Collect(); });
    }
    traffic.backlog = false;
    traffic.transfers.ForEach([](Transfer& transfer) { transfer.Deliver(); });
    traffic.transfers.ForEach([](Transfer& transfer) {
        const float limit = transfer._timeoutSeconds;
        if (limit > 0 && HasReached(Clock::RealNow(), transfer._startTime + limit)) transfer.Finish("Request timeout");
    });
}

void Transfer::AbortAll() {
    Traffic& traffic = Lasting<Traffic>();
    traffic.thread = nullptr;
    traffic.transfers.ForEach([](Transfer& transfer) { transfer.Abort(); });
}

} // namespace engine
