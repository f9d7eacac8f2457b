#include "engine/bundles/bundle_request.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/storage/file_operations.h"

namespace engine {
namespace {

/// What the thread makes of the bytes.
struct Unpacking {
    std::atomic<bool> done = false;
    std::shared_ptr<AssetBundle> bundle;
    std::string error, damage;
};

using Job = std::shared_ptr<Unpacking>;

void Run(const Job& job, std::function<void(Unpacking&)> work) {
    std::thread([job, work = std::move(work)] {
        try {
            work(*job);
        } catch (const std::exception& problem) {
            job->error = problem.what();
        }
        job->done = true;
    }).detach();
}

} // namespace

struct BundleRequest::State {
    std::string url, name, cacheFile;
    bool fromCache = false;
    std::optional<WebRequest> download;
    Job unpacking;
    bool done = false, aborted = false;
    std::size_t downloaded = 0;
    std::optional<std::size_t> announced;
    std::shared_ptr<AssetBundle> bundle;
    std::string error, damage;

    void Advance() {
        if (done) return;
        if (download && !unpacking) {
            if (!download->IsDone()) return;
            downloaded = download->Body().size();
            announced = ParseNumber<std::size_t>(download->ResponseHeader("Content-Length").value_or(""));
            if (!download->Succeeded()) return Finish(download->Error());
            if (announced && downloaded < *announced) return Finish("");
            unpacking = std::make_shared<Unpacking>();
            // Moved, not copied: a bundle may be megabytes, and the frame would wait for the copy.
            Run(unpacking, [name = name, file = cacheFile, body = download->TakeBody()](Unpacking& job) {
                job.bundle = AssetBundle::Open(name, body, &job.damage);
                if (!job.bundle || file.empty()) return;
                MakeFolder(std::filesystem::path(file).parent_path().string());
                ReplaceFile(file, body);
            });
            return;
        }
        if (!unpacking || !unpacking->done) return;
        bundle = std::move(unpacking->bundle);
        damage = unpacking->damage;
        Finish(unpacking->error);
    }

    void Finish(std::string problem) {
        done = true;
        error = std::move(problem);
        unpacking = nullptr;
    }

    void Read(std::string path, bool dropWhenDamaged) {
        unpacking = std::make_shared<Unpacking>();
        Run(unpacking, [name = name, path = std::move(path), dropWhenDamaged](Unpacking& job) {
            const std::string bytes = ReadFile(path);
            job.bundle = AssetBundle::Open(name, bytes, &job.damage);
            if (!job.bundle && dropWhenDamaged) RemoveFile(path);
        });
    }
};

BundleRequest BundleRequest::Get(std::string url, const BundleVersion& version, WebOptions options) {
    auto state = std::make_shared<State>();
    state->name = CacheName(url);
    state->cacheFile = BundleCache::FileOf(state->name, version);
    state->url = std::move(url);
    state->fromCache = FileExists(state->cacheFile);
    if (state->fromCache)
        state->Read(state->cacheFile, /*dropWhenDamaged=*/true);
    else
        state->download = WebRequest::Get(state->url, std::move(options));
    return BundleRequest(std::move(state));
}

BundleRequest BundleRequest::FromFile(std::string path) {
    auto state = std::make_shared<State>();
    state->name = CacheName(path);
    state->url = std::move(path);
    state->Read(state->url, /*dropWhenDamaged=*/false);
    return BundleRequest(std::move(state));
}

std::string BundleRequest::CacheName(std::string_view url) {
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    return std::string(path.substr(path.rfind('/') + 1));
}

bool BundleRequest::IsCached(std::string_view url, const BundleVersion& version) {
    return FileExists(BundleCache::FileOf(CacheName(url), version));
}

void BundleRequest::ClearAllCachedVersions(std::string_view url) {
    const std::filesystem::path folder = std::filesystem::path(BundleCache::FileOf(CacheName(url), {})).parent_path();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

const std::string& BundleRequest::Url() const { return _state->url; }

bool BundleRequest::IsDone() const {
    _state->Advance();
    return _state->done;
}

bool BundleRequest::FromCache() const { return _state->fromCache; }

float BundleRequest::Progress() const {
    _state->Advance();
    if (_state->download)
        return IsShort() ? std::min(_state->download->Progress(), 0.99f) : _state->download->Progress();
    return _state->done ? 1 : 0;
}

bool BundleRequest::IsShort() const {
    _state->Advance();
    return _state->done && _state->error.empty() && _state->announced && _state->downloaded < *_state->announced;
}

std::size_t BundleRequest::DownloadedBytes() const {
    _state->Advance();
    if (_state->download && !_state->download->IsDone()) return _state->download->Body().size();
    return _state->downloaded;
}

std::optional<std::string> BundleRequest::ResponseHeader(std::string_view name) const {
    return _state->download ? _state->download->ResponseHeader(name) : std::nullopt;
}

int BundleRequest::ResponseCode() const { return _state->download ? _state->download->ResponseCode() : 0; }

const std::string& BundleRequest::Error() const { return _state->error; }

std::shared_ptr<AssetBundle> BundleRequest::Bundle() const {
    _state->Advance();
    return _state->bundle;
}

const std::string& BundleRequest::Damage() const { return _state->damage; }

void BundleRequest::Abort() const {
    _state->Advance();
    if (_state->done) return;
    if (_state->download) _state->download->Abort();
    // A thread that is under way finishes by itself; what it makes is not taken.
    _state->bundle = nullptr;
    _state->Finish("Aborted");
}

Wait BundleRequest::ToWait() const {
    return Until([state = _state] {
        state->Advance();
        return state->done;
    });
}

} // namespace engine
