/*
 * Centres a rectangle's pivot and shifts its anchored position by the same distance, so that the
 * two changes cancel out.
 */
#include "framework/ui/rect_transform_utils.h"

namespace MOX {

void RectTransformUtils::CenterPivot(const Ref<UiRect>& rt) {
    constexpr Vec2 kCenter{0.5f};
    // Needs the old pivot, so it comes before SetPivot. From pivot (0, 0), size offset (100, 40)
    // and scale 2, the shift is (100, 40).
    const Vec2 shift = MultiplyV2({kCenter - rt->Pivot(), rt->SizeOffset(), Vec2(rt->Self()->LocalScale())});
    rt->SetPivot(kCenter);
    rt->SetAnchoredPosition(rt->AnchoredPosition() + shift);
}

Vec2 RectTransformUtils::MultiplyV2(std::initializer_list<Vec2> items) {
    Vec2 product(1);
    for (const Vec2& item : items) product *= item;
    return product;
}

} // namespace MOX
