#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

// The free-coins panel of the waiting room: a video to watch for coins, and the way to the candy game.

namespace game {

using namespace engine;

/// The offer of a rewarded video: watched to its end, it pays three coins, which fly to the coin display.
class ShowVideoToFreeCoins : public Component {
public:
    /// Hidden as the coins set off.
    Ref<SceneObject> deactiveObject;

    void Rewarded();

    void Describe(Fields& fields) override;

private:
    void Earned();
};

/// The free-coins panel. Its close button comes a while after the panel first opens, and brings the banner back.
class FreeCoinsPanelController : public Component {
public:
    /// Hidden in the scene until its time comes.
    Ref<Button> btnClose;

    void ClosePanel();

    void Describe(Fields& fields) override;
    void WhenStarted() override;

private:
    void ShowCloseButton();
};

/// Opens the free-coins panel when the button on its own object is tapped.
class PurchaseGameController : public Component {
public:
    Ref<SceneObject> freeCoinsPanel;
    /// Found on its own object.
    Ref<Button> btnClose;

    void Describe(Fields& fields) override;
    void WhenStarted() override;

private:
    void OpenPanel();
};

/// Brings in the offers of the free-coins panel one after another, with a bounce, a click and two pointing fingers.
class ShopActiveController : public Component {
public:
    Ref<Image> getFreeImg;
    Ref<SceneObject> FreeCoinsGame, Reward;
    Ref<SceneObject> fingerRight, fingerLeft;
    Ref<Button> btnCloth;

    void Describe(Fields& fields) override;
    void WhenEnabled() override;

private:
    Routine Reveal();
    void ScaleOffers(float scale) const;
    void StartOver() const;

    bool _revealed = false, _begun = false;
};

} // namespace game
