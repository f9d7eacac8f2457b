/*
 * Asks for a review inside the app on a device; in the editor it logs the store link instead.
 * `Launch` starts a shared `InAppReviewAndroid`, whose listener brings the plug-in's answer back.
 * Both outcomes end in `onComplete`, which queues the hiding of the wait panel and then the
 * caller's callback; a failure first queues the store page.
 */
#include "framework/services/in_app_review.h"

#include "device/device.h"
#include "device/store_plug_ins.h"
#include "framework/core/next_frame_call.h"
#include "framework/scenes/loader_log.h"
#include "framework/services/const_settings.h"

namespace MOX::Services {

using device::AndroidObject;
using device::Device;
using device::StorePlugIns;

void InAppReview::Launch(Action callback) {
    if (!Device::IsEditor()) {
        // Has to be held by a shared pointer, as `launch` calls `shared_from_this`.
        std::make_shared<InAppReviewAndroid>(std::move(callback))->launch();
        return;
    }
    OpenBrowser();
    if (callback) callback();
}

// A link of one character or none is not opened.
void InAppReview::OpenBrowser() {
    const std::string link = ConstSettings::GetApplicationMarketURL();
    if (Device::IsEditor())
        MOXDebugExtensions::Warning(MOXDebug::SceneLoader, "Open URL: " + link);
    else if (link.size() > 1)
        Device::OpenUrl(link);
}

void InAppReviewAndroid::launch() {
    progressPanel = WarningPanel::ShowPleaseWait(true, true);
    // The answer comes through the next-frame queue from another thread, which cannot set the queue up itself.
    NextFrameCall::AddOneTimeCall([] {});
    try {
        // The listener keeps this alive until the plug-in lets go of it.
        const auto self = shared_from_this();
        const AndroidObject listener = AndroidObject(std::string(StorePlugIns::kReviewListener))
                                           .Define("onComplete", [self] { self->onComplete(); })
                                           .Define("onFailed", [self] { self->onFailed(); });
        StorePlugIns::ReviewBridge().Call("launch", {listener});
    } catch (...) {
        LoaderLog::Caught("Launch In-App review failed");
        onFailed();
    }
}

void InAppReviewAndroid::onFailed() {
    // Queued ahead of `onComplete`, so that the page is asked for before the callback runs.
    NextFrameCall::Add([] { InAppReview::OpenBrowser(); });
    onComplete();
}

void InAppReviewAndroid::onComplete() {
    const auto self = shared_from_this();
    // The captured `self` keeps the object alive until the queued calls have run.
    NextFrameCall::Add([self] {
        if (self->progressPanel) self->progressPanel->HideMessage();
    });
    NextFrameCall::Add([self] {
        if (self->callback) self->callback();
    });
}

} // namespace MOX::Services
