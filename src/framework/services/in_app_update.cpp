#include "framework/services/in_app_update.h"

#include <utility>

#include "device/device.h"
#include "device/store_plug_ins.h"
#include "framework/scenes/loadable_object.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"

namespace MOX::Services {

using device::AndroidObject;
using device::StorePlugIns;

void InAppUpdate::Init() {
    if (device::Device::IsEditor()) return;
    auto loadable = std::make_shared<InAppUpdateLoadable>(std::make_shared<InAppUpdateAndroid>());
    // Only queued: the check itself is the first step of the wait that the loader walks.
    SceneManagement::SceneLoaderBase::AddLoadable(loadable);
}

float InAppUpdateLoadable::progress() const {
    const std::scoped_lock guard(lock);
    return progress_;
}

std::string InAppUpdateLoadable::GetProgressBytesString() const {
    const std::scoped_lock guard(lock);
    return progressString;
}

std::int64_t InAppUpdateLoadable::TotalBytes() const {
    const std::scoped_lock guard(lock);
    return totalBytes;
}

std::shared_ptr<InAppUpdate::IPlatform> InAppUpdateLoadable::Platform() const {
    const std::scoped_lock guard(lock);
    return platform;
}

void InAppUpdateLoadable::BeginCheck() {
    if (std::exchange(checkBegun, true)) return;
    if (const auto side = Platform()) {
        try {
            side->CheckForUpdates(shared_from_this());
        } catch (...) {
            LoaderLog::Caught("Check app version");
            Dispose();
        }
    }
}

Routine InAppUpdateLoadable::GetEnumerator() {
    BeginCheck();
    while (isUpdateInProgress) co_await NextFrame();
}

void InAppUpdateLoadable::Dispose() {
    std::shared_ptr<InAppUpdate::IPlatform> released;
    {
        const std::scoped_lock guard(lock);
        released.swap(platform);
    }
    isUpdateInProgress = false;
}

void InAppUpdateLoadable::OnBeginLoadUpdate(std::int64_t total) {
    const std::scoped_lock guard(lock);
    totalBytes = total;
    progress_ = 0;
}

void InAppUpdateLoadable::OnLoadProgressChanged(std::int64_t loadedBytes) {
    const std::scoped_lock guard(lock);
    progress_ = totalBytes > 0 ? float(double(loadedBytes) / double(totalBytes)) : 0;
    progressString = LoadableObject::BytesToString(loadedBytes, totalBytes);
}

void InAppUpdateAndroid::CheckForUpdates(const std::shared_ptr<InAppUpdateLoadable>& checked) {
    loadable = checked;
    const auto self = shared_from_this();
    const AndroidObject listener =
        AndroidObject(std::string(StorePlugIns::kUpdateListener))
            .Define("onSkippedAppUpdate", [self] { self->onSkippedAppUpdate(); })
            .Define<std::int64_t>("onBeginLoadAppUpdate",
                                  [self](std::int64_t total) { self->onBeginLoadAppUpdate(total); })
            .Define<std::int64_t>("onLoadProgressAppUpdated",
                                  [self](std::int64_t loaded) { self->onLoadProgressAppUpdated(loaded); });
    StorePlugIns::UpdateBridge().Call("check", {listener});
}

void InAppUpdateAndroid::onSkippedAppUpdate() {
    if (const auto checked = loadable.lock()) checked->OnSkipped();
}

void InAppUpdateAndroid::onBeginLoadAppUpdate(std::int64_t totalBytes) {
    if (const auto checked = loadable.lock()) checked->OnBeginLoadUpdate(totalBytes);
}

void InAppUpdateAndroid::onLoadProgressAppUpdated(std::int64_t loadedBytes) {
    if (const auto checked = loadable.lock()) checked->OnLoadProgressChanged(loadedBytes);
}

} // namespace MOX::Services
