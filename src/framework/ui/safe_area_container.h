#pragma once

#include "engine/core/screen.h"
#include "engine/ui/ui_rect.h"
#include "framework/ui/get_screen.h"

namespace MOX::Utility {

/// Keeps its rectangle, whose parent covers the screen, clear of notches and rounded corners.
class SafeAreaContainer : public Component {
public:
    /// Keep the full width, and the full height.
    bool ignoreX = false, ignoreY = false;

    /// In pixels.
    static Rect SafeArea() { return Screen::SafeArea(); }
    static Vec3 MinSafeAreaWorld() { return GetScreen::ScreenToWorldPoint(SafeArea().min); }
    static Vec3 MaxSafeAreaWorld() { return GetScreen::ScreenToWorldPoint(SafeArea().max); }
    static Vec3 CenterSafeAreaWorld() { return GetScreen::ScreenToWorldPoint(SafeArea().Center()); }
    static float left() { return MinSafeAreaWorld().x; }
    static float right() { return MaxSafeAreaWorld().x; }
    static float bottom() { return MinSafeAreaWorld().y; }
    static float top() { return MaxSafeAreaWorld().y; }

    /// Does nothing unless the safe area has changed.
    void Refresh();
    /// These set the anchors only. While the screen has no size they try again in the next frame.
    static void Refresh(const Ref<UiRect>& rect, bool IgnoreX, bool IgnoreY);
    static void Refresh(const Rect& safeArea, const Ref<UiRect>& rect, bool IgnoreX, bool IgnoreY);

    void Describe(Fields& fields) override { fields("ignoreX", ignoreX)("ignoreY", ignoreY); }
    void WhenCreated() override;
    void Update() override { Refresh(); }

private:
    Ref<UiRect> container;
    Rect lastSafeArea;
};

} // namespace MOX::Utility
