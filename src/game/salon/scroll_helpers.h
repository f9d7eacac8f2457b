#pragma once

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace game {

using namespace engine;

/// Switches the scroll view on or below its object on for as long as the pointer is over it.
class ScrollDetect : public Component, public PointerEnterListener, public PointerExitListener {
public:
    void WhenCreated() override { _scroll = Self()->GetComponentInChildren<ScrollView>(); }
    void WhenPointerEnters(const PointerEvent&) override { SetPointerOver(true); }
    void WhenPointerExits(const PointerEvent&) override { SetPointerOver(false); }

private:
    void SetPointerOver(bool over);

    Ref<ScrollView> _scroll;
};

/// Steps a vertical scroll view with two buttons.
class ScrollOnButton : public Component {
public:
    void ScrollToTop();
    void ScrollToBottom();

    void Describe(Fields& fields) override;
    void WhenStarted() override;
    /// Takes every listener off the view, also those of others.
    void WhenDisabled() override;

private:
    void EnableButtons(Vec2 position);
    void MoveTo(float y);

    Ref<ScrollView> scroller;
    Ref<Button> btnDown, btnUp;
    /// From 0 at the bottom to 1 at the top.
    float currentPosition = 0;
};

/// Pins a panel to its ends while a scroll bar is at one of its own.
class ScrollingScrollBarController : public Component {
public:
    void Describe(Fields& fields) override { fields("scrollBar", scrollBar)("panel", panel); }
    void WhenStarted() override { _startEnd = panel->AnchoredPosition(); }
    void Update() override;

private:
    Ref<ScrollBar> scrollBar;
    Ref<UiRect> panel;
    Vec2 _startEnd{0};
};

} // namespace game
