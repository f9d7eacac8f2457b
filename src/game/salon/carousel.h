#pragma once

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/common/scene_singleton.h"
#include "game/common/vocabulary.h"

namespace game {

/// A row of evenly spaced buttons that passes a centre mark.
struct ButtonRow {
    Ref<UiRect> panel, center;
    std::vector<Ref<SceneObject>> buttons;
    /// From the mark to each button, as last measured.
    std::vector<float> distance;
    /// The spacing, in whole units of the canvas.
    int objDistance = 0;

    void MeasureSpacing();
    /// The buttons next to the mark, in order: two when it lies midway between them.
    std::vector<int> Nearest();
    /// One frame's move towards where that button takes the first one's place.
    void EaseTo(int button, float rate) const;
    void Describe(Fields& fields) { fields("panel", panel)("center", center)("buttons", buttons); }
};

/// Turns the row of tools into pages of four, with arrows and dots. A page goes by the index of its first button.
class ScrollingController : public SceneSingleton<ScrollingController>, public PointerUpListener {
public:
    /// The row begins to move. Always with false, so that a panel can take it as an order to hide.
    static CallbackBool& startScroll();

    /// Whether the row has to turn a page to come from the button before to this one.
    static bool BeginsLaterPage(int button);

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
    void WhenEnabled() override;
    void WhenStarted() override;
    void Update() override;
    void WhenDisabled() override;
    void WhenPointerUp(const PointerEvent& event) override;

private:
    void TurnTowards(int button, int lastPage);
    void StepByArrow(int buttonsOn);
    void LightDot(int dot);
    void OfferScrollView();
    void ShowArrows();

    ButtonRow _row;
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

/// A row of colours that its arrows move by one.
class ScrollingColourController : public Component {
public:
    void StartDrag();
    void EndDrag() { goToPos = drugging = false; }
    void ToLeftScrollTap() { StepByArrow(-1); }
    void ToRightScrollTap() { StepByArrow(1); }
    void EnableScrollrect() { scroll->SetEnabled(true); }
    void DisableScrollrect() { scroll->SetEnabled(false); }

    void Describe(Fields& fields) override;
    void WhenStarted() override { _row.MeasureSpacing(); }
    void Update() override;

private:
    void StepByArrow(int buttonsOn);

    ButtonRow _row;
    Ref<ScrollView> scroll;
    /// The button that the arrows have chosen.
    int indexCar = 0;
    bool drugging = false, goToPos = false;
};

} // namespace game
