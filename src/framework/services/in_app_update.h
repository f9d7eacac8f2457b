#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "framework/scenes/loadable.h"

namespace MOX::Services {

class InAppUpdateLoadable;

/// Looks for a newer version of the app while the first switch of scenes waits, and shows its download.
class InAppUpdate {
public:
    /// The platform side of the check.
    class IPlatform {
    public:
        virtual ~IPlatform() = default;
        /// Throws when the check cannot be made.
        virtual void CheckForUpdates(const std::shared_ptr<InAppUpdateLoadable>& loadable) = 0;
    };

    /// Before the first scene: starts the check and puts it on the first switch's wait list, which then waits only
    /// for an answer that has not come yet, such as a download. Not in the editor.
    static void Init();
};

/// The check as a background load. The platform's thread writes its progress; the main thread reads it.
class InAppUpdateLoadable : public ILoadable, public std::enable_shared_from_this<InAppUpdateLoadable> {
public:
    explicit InAppUpdateLoadable(std::shared_ptr<InAppUpdate::IPlatform> platform) : platform(std::move(platform)) {}

    std::string identifier() const override { return "Update application version"; }
    bool isDone() const override { return !isUpdateInProgress; }
    float progress() const override;
    std::string GetProgressBytesString() const override;
    Routine GetEnumerator() override;
    /// Ends the wait.
    void Dispose() override;
    /// Asks the platform, once: the first step of the load, which may come before the load is walked.
    void BeginCheck();

    // Any thread.

    void OnBeginLoadUpdate(std::int64_t totalBytes);
    /// Before the size is known, the progress stays 0.
    void OnLoadProgressChanged(std::int64_t loadedBytes);
    void OnSkipped() { Dispose(); }
    std::int64_t TotalBytes() const;

private:
    std::shared_ptr<InAppUpdate::IPlatform> Platform() const;

    std::atomic<bool> isUpdateInProgress = true;
    bool checkBegun = false;
    mutable std::mutex lock;
    std::int64_t totalBytes = 0;
    std::string progressString = "...";
    std::shared_ptr<InAppUpdate::IPlatform> platform;
    float progress_ = 0;
};

/// Asks the update plug-in, and listens to it from the plug-in's thread.
class InAppUpdateAndroid : public InAppUpdate::IPlatform, public std::enable_shared_from_this<InAppUpdateAndroid> {
public:
    void CheckForUpdates(const std::shared_ptr<InAppUpdateLoadable>& loadable) override;

    void onSkippedAppUpdate();
    void onBeginLoadAppUpdate(std::int64_t totalBytes);
    void onLoadProgressAppUpdated(std::int64_t loadedBytes);

private:
    /// Written before the plug-in is asked, read by its thread only afterwards.
    std::weak_ptr<InAppUpdateLoadable> loadable;
};

} // namespace MOX::Services
