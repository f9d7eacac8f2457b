/*
 * Declares the controller of a guided candy scene, which plugs into CandyController through
 * overrides for its start, win check, star and removals. The steps for tilting, linking, buttons
 * and hints are separate routines that share this object's state: the wave number, the flags for
 * used buttons and a table that Found exposes.
 */
#pragma once

#include <memory>

#include "game/candy/candy_controller.h"
#include "game/candy/hint_and_shuffle.h"

namespace game {

/// The guided candy scene: six small waves of pairs, and a hand that shows how to tilt, to link, to shuffle and to ask
/// for a hint.
class C_torg_tut : public CandyController {
public:
    static constexpr std::string_view kSceneName = "Tutorial", kBackScene = "sliderScene";
    static constexpr int kLastWave = 6;

    // The controller created last, as WhenCreated assigns this without looking at what it held.
    static inline Ref<C_torg_tut> Instance;

    int wave = 1;
    bool shakePressed = false, helpPressed = false;
    Ref<SceneObject> help, mix, phone, hand, star, lvlRevard;
    std::array<int, 9> candyTypeCount{};
    float accelerometerMaxForce = 1, multiplier = 0;

    void CandyConnectCheker();
    void SortCandys();
    void GetRewardButton();
    void CANCALE() { allowanceForTap = false; }
    const CandyHints::Table& Found() const { return *_table; }

    void Describe(Fields& fields) override;
    void WhenCreated() override { Instance = this; }
    void WhenStarted() override;

protected:
    Ref<SceneObject> StarTarget() const override;
    void WhenStarArrived() override;
    bool TrailsTheStar() const override { return false; }
    void BeforeRemoval() override;
    void AfterRemoval() override;
    void LowerEffects() override;
    void WhenBackKeyHeld() override;
    void CheckWin() override;

private:
    void TubeIn();
    void OpenLid();
    void LidClosed();
    void DropWave(int number);
    void RefillWhenEmpty();
    void CheckEven();
    Routine Reward();
    Routine Hint();
    Routine HintCoolDown();
    Routine TiltStep();
    Routine LinkStep();
    Routine LinkHand();
    // `used` comes as a pointer, so that a running routine can see the flag change; the flag must
    // outlive the routine.
    Routine ButtonStep(Ref<SceneObject> button, bool flip, const bool* used);
    Routine PressHand(Ref<SceneObject> button);

    // Made with the controller, so Found has a table to dereference from the start.
    std::shared_ptr<CandyHints::Table> _table = std::make_shared<CandyHints::Table>();
    bool _won = false, _backLogged = false;
};

} // namespace game
