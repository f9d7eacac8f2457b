#pragma once

#include "engine/ui/ui_rect.h"
#include "framework/core/mox.h"

namespace MOX {

/// Small sums on interface rectangles.
class RectTransformUtils {
public:
    /// Moves the pivot to the middle, and leaves the rectangle where it is on the screen.
    static void CenterPivot(const Ref<UiRect>& rt);
    /// The product, component by component; (1, 1) for no items.
    static Vec2 MultiplyV2(std::initializer_list<Vec2> items);
};

} // namespace MOX
