#pragma once

#include "game/candy/candy_controller.h"

namespace game {

class CandyHelperScript;

/// The candy level: one machine, a number of pairs to clear, refills whenever the machine runs low, and a win that pays
/// three coins and leads back to the waiting room.
class C_torg_man_1 : public CandyController {
public:
    static constexpr std::string_view kPairsKey = "CountPairsCandy", kFirstPlayKey = "FirstThreeInRow";
    static constexpr std::string_view kLevelsKey = "CandyLvlCount", kQuitKey = "QuitPref";
    static constexpr int kFirstPairs = 5, kMostPairs = 10;

    /// The one created last.
    static inline Ref<C_torg_man_1> Instance;

    std::vector<Ref<SceneObject>> mashinesPrefabs;
    Ref<SceneObject> mixCandys, Finger, bonusNew, starCanvas;
    Ref<CandyHelperScript> helpCandys;
    Ref<SceneObject> mashine;
    int currentCountOfPairs = kFirstPairs;

    /// A refill, unless one runs, a hint runs, or the machine holds enough.
    void TryRefill();
    void GetRewardButton();

    void Describe(Fields& fields) override;
    void WhenCreated() override { Instance = this; }
    void WhenStarted() override;
    void WhenAppQuits() override;

protected:
    Ref<SceneObject> StarTarget() const override;
    void AfterRemoval() override { TryRefill(); }
    void CheckWin() override;

private:
    void PlaceMachine();
    void SetButtons(float fill, bool interactable);
    void TubeIn();
    void OpenLid();
    void DropAndClose();
    void LidClosed();
    void TubeOut();
    Routine Reward();
    Routine FirstPlayHint();
    void PayOut();
};

} // namespace game
