#include "game/widgets/auto_scroll.h"

#include "engine/animation/tweens.h"

namespace game {

using namespace engine;

void AutoScroll::Describe(Fields& fields) {
    fields("interval", interval)("animationDuration", animationDuration)("oneWay", oneWay);
}

void AutoScroll::WhenCreated() {
    scrollRect = GetComponent<ScrollView>();
    const Ref<SceneObject> strip = scrollRect->content->Self();
    const bool moves = strip->ChildCount() >= 2;
    if (moves && oneWay) Instantiate(strip->Child(0), strip);
    itemAmount = strip->ChildCount();
    scrollRect->SetHorizontalPosition(0);
    if (moves) StartRoutine(KeepStepping());
}

Routine AutoScroll::KeepStepping() {
    while (true) {
        Step();
        co_await RealSeconds(interval);
    }
}

void AutoScroll::Step() {
    const Ref<ScrollView> view = scrollRect;
    const Tween scroll = TweenValue(
        &*view, [view] { return view->NormalizedPosition().x; }, [view](float x) { view->SetHorizontalPosition(x); },
        float(currentItem) / float(itemAmount - 1), animationDuration);
    if (++currentItem < itemAmount) return;

    // One way, the last item is a copy of the first: the jump from the one to the other does not show.
    if (oneWay) scroll.OnComplete([view] { view->SetHorizontalPosition(0); });
    currentItem = oneWay ? 1 : 0;
}

} // namespace game
