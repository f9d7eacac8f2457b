#pragma once

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/common/scene_singleton.h"
#include "game/common/vocabulary.h"

namespace game {

/// A row of evenly spaced buttons that passes a centre mark.
struct ButtonRow {
    Ref<UiRect> center;
    std::vector<Ref<SceneObject>> buttons;
    /// From the mark to each button, as last measured.
    std::vector<float> distance;
    /// The spacing, in whole units of the canvas.
    int objDistance = 0;

    void MeasureSpacing();
    /// The buttons next to the mark, in order: two when it lies midway between them.
    std::vector<int> Nearest();
    void Describe(Fields& fields) { fields("center", center)("buttons", buttons); }
};

/// Turns the row of tools into pages of four, with arrows and dots. A page goes by the index of its first button.
class ScrollingController : public SceneSingleton<ScrollingController>, public PointerUpListener {
public:
    /// The row begins to move. Always with false, so that a panel can take it as an order to hide.
    static CallbackBool& startScroll();

    void StartDrag();
    void EndDrag();
    void ToLeftScrollTap();
    void ToRightScrollTap();
    /// Turns towards that button's page.
    void LerpToPosTutorial(int pos);
    void EnableScrollrect() { scroll->SetEnabled(true); }
    void DisableScrollrect() { scroll->SetEnabled(false); }
    /// From now on it ignores drags.
    void BlockScroll();

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenStarted() override;
    void Update() override;
    void WhenPointerUp(const PointerEvent& event) override;

private:
    void TurnTowards(int button, int lastPage);
    void StepByArrow(int buttonsOn);
    void LightDot(int dot);
    void OfferScrollView();
    void ShowArrows();
    void EaseToPage(float rate);

    ButtonRow _row;
    Ref<UiRect> panel;
    Ref<SceneObject> btnRight, btnLeft;
    std::vector<Ref<Image>> points;
    Ref<ScrollView> scroll;
    Color startPointsColor;
    /// The button that the row eases to, and the page last chosen otherwise than by an arrow.
    int minObjNum = 0, lastMinObjNum = 0;
    bool drugging = false, goToPos = false, canScroll = false;
    /// The finger's world x where the drag began and ended.
    float draggDistance = 2, lastDraggDistance = 2;
};

} // namespace game
