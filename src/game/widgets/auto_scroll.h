#pragma once

#include "engine/ui/scroll_view.h"

namespace game {

/// Shows the items of the scroll view on its object one after another. With fewer than two it stands still.
class AutoScroll : public engine::Component {
public:
    /// Real seconds from one step to the next, and game seconds that a step takes.
    float interval = 0, animationDuration = 1;
    /// The first item follows the last, where the strip would otherwise scroll back.
    bool oneWay = false;

    void Describe(engine::Fields& fields) override;
    void WhenCreated() override;

private:
    engine::Routine KeepStepping();
    void Step();

    int currentItem = 0, itemAmount = 0;
    engine::Ref<engine::ScrollView> scrollRect;
};

} // namespace game
