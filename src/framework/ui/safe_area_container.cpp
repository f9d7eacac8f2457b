/*
 * Turns the safe area from pixels into anchors, which are fractions of the screen. The component
 * compares the area in each Update and passes on only a changed one, while the static overloads
 * set the anchors of whatever rectangle they are given.
 */
#include "framework/ui/safe_area_container.h"

#include "engine/core/log.h"
#include "framework/core/next_frame_call.h"

namespace MOX::Utility {

void SafeAreaContainer::WhenCreated() {
    container = GetComponent<UiRect>();
    if (!container) Log::Error("Cannot apply safe area - no UiRect found on " + Name());
    Refresh();
}

void SafeAreaContainer::Refresh() {
    if (!container || SafeArea() == lastSafeArea) return;
    lastSafeArea = SafeArea();
    Refresh(lastSafeArea, container, ignoreX, ignoreY);
}

void SafeAreaContainer::Refresh(const Ref<UiRect>& rect, bool IgnoreX, bool IgnoreY) {
    Refresh(SafeArea(), rect, IgnoreX, IgnoreY);
}

void SafeAreaContainer::Refresh(const Rect& safeArea, const Ref<UiRect>& rect, bool IgnoreX, bool IgnoreY) {
    if (Screen::Width() <= 0 || Screen::Height() <= 0) {
        // The retry takes the overload that reads the safe area afresh; the `safeArea` passed in
        // is not kept.
        NextFrameCall::Add({&*rect, [=] { Refresh(rect, IgnoreX, IgnoreY); }});
        return;
    }
    // On a screen of 1000 by 2000, an area from (0, 100) to (1000, 1900) gives anchors from (0,
    // 0.05) to (1, 0.95).
    const Vec2 min = safeArea.min / Screen::Size(), max = safeArea.max / Screen::Size();
    rect->SetAnchors({{IgnoreX ? 0 : min.x, IgnoreY ? 0 : min.y}, {IgnoreX ? 1 : max.x, IgnoreY ? 1 : max.y}});
}

} // namespace MOX::Utility
