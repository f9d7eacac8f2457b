#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/bundles/asset_bundle.h"
#include "engine/net/web_request.h"

namespace engine {

/// A content bundle fetched through the versioned cache in the cache folder, or read from a file of its own. The
/// disk and the archive are worked on by a thread of their own, so that no frame waits for them. A download reaches
/// the cache only once it is whole and opens as a bundle, and then in one step: a file of the cache is never half
/// written. Copies name the same request.
class BundleRequest {
public:
    /// The version's copy in the cache, if there is one; else a download, which then becomes that copy.
    static BundleRequest Get(std::string url, const BundleVersion& version, WebOptions options = {});
    static BundleRequest FromFile(std::string path);

    /// The last part of the address, without its query: the name under which the cache keeps it.
    static std::string CacheName(std::string_view url);
    static bool IsCached(std::string_view url, const BundleVersion& version);
    /// Every version of that address's file name.
    static void ClearAllCachedVersions(std::string_view url);

    const std::string& Url() const;
    bool IsDone() const;
    /// From the cache, as it was when the request began.
    bool FromCache() const;
    /// Of the download: 0 while the size is unknown, exactly 1 only when all the announced bytes have come.
    float Progress() const;
    /// Done without an error, with fewer bytes than the server announced. A transfer that broke off part way is
    /// not short: it failed, and says why in `Error`.
    bool IsShort() const;
    std::size_t DownloadedBytes() const;
    std::optional<std::string> ResponseHeader(std::string_view name) const;
    /// 0 until the server has answered, and for a file.
    int ResponseCode() const;
    /// Why the bytes could not be had; empty when they came.
    const std::string& Error() const;
    /// Empty until done, and when the bytes were not a bundle.
    std::shared_ptr<AssetBundle> Bundle() const;
    /// Why bytes that came gave no bundle.
    const std::string& Damage() const;

    /// Unless it is done, it fails now.
    void Abort() const;
    Wait ToWait() const;

private:
    struct State;
    explicit BundleRequest(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

} // namespace engine
