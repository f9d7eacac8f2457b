#pragma once

#include <memory>

#include "framework/ui/warning_panel.h"

namespace MOX::Services {

/// Asks the store's own review flow to rate the app; where there is none, the store page opens instead.
class InAppReview {
public:
    /// `callback`, which may be empty, runs in the frame after the flow ends; in the editor, at once.
    static void Launch(Action callback);
    static void OpenBrowser();
};

/// Listens to the review plug-in for one launch, and hands its answer to the main thread.
class InAppReviewAndroid : public std::enable_shared_from_this<InAppReviewAndroid> {
public:
    explicit InAppReviewAndroid(Action callback) : callback(std::move(callback)) {}

    void launch();
    /// These two come from the plug-in's thread.
    void onComplete();
    void onFailed();

private:
    /// Both are touched on the main thread only.
    Action callback;
    Ref<WarningPanel> progressPanel;
};

} // namespace MOX::Services
