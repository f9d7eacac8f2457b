#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

// Coins that fly to the coin display. All earnings go through the balance, which stores each coin at once.

namespace game {

using namespace engine;

/// The prize of a won candy level: three coins grow, then fly one by one to the bar, each worth a coin; the last one
/// takes the game back to the waiting room.
class MoveCoin : public Component {
public:
    Ref<SceneObject> coin1, coin2, coin3;
    Ref<SceneObject> turget;
    Ref<SceneObject> panel;
    /// Parts of the level's screen that the prize covers.
    Ref<SceneObject> panelProgres, ImgObj, colba, startTop;

    void MoveCoinBar();

    void Describe(Fields& fields) override;

private:
    Tween FlyToBar(const Ref<SceneObject>& coin);
    void Pay(bool last);
};

/// A reward coin that flies to the coin display by itself, a while after it appears, and pays once.
class MoveCoinToPanel : public Component {
public:
    Ref<SceneObject> coinsPanel;
    /// Real seconds before it sets off.
    float timeToMove = 0;

    void Describe(Fields& fields) override;
    void WhenStarted() override;

private:
    void Arrive();
};

/// Three coins that fly to a place of the screen, as a picture of a reward that its caller pays.
class MoveCoinsToObject : public Component {
public:
    /// The first that starts while there is none.
    static inline Ref<MoveCoinsToObject> Instaince;

    std::vector<Ref<UiRect>> coins;
    /// Keeps other fingers off while the coins fly.
    Ref<Image> blockerImg;
    /// Bursts where they land.
    Ref<ParticleSystem> particle;

    /// `deactiveObject` is hidden as the coins land, and at once as well when `needToDeativeNow`.
    void MoveCoins(const Ref<SceneObject>& objPosition, const Ref<SceneObject>& deactiveObject, bool needToDeativeNow);
    void ActiveCoins();
    /// Everything back in its place, and hidden.
    void ResetAllCoins();

    void Describe(Fields& fields) override;
    void WhenStarted() override;

private:
    void Land(const Ref<SceneObject>& objPosition, const Ref<SceneObject>& deactiveObject);
};

/// An older counter that shows a count of its own, which nothing raises but a control.
class CountCoin : public Component {
public:
    int coinsInt = 0;
    Ref<Text> coinsText;
    /// With an animator that knows the flag "Close".
    Ref<SceneObject> candiBar;

    /// Counts one more, without showing or storing it.
    void CountCoins();
    /// Shows the candy bar, and closes it again a while later.
    void CandyMove();

    void Describe(Fields& fields) override;
    void WhenStarted() override;
};

} // namespace game
