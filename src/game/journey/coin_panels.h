#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

using namespace engine;

/// The panel of a coin display, whose number can give a springy punch.
class CoinsPanel : public Component {
public:
    const Ref<Image>& CoinsImage() const { return _coinsImage; }

    void Show() { Self()->SetActive(true); }
    void Hide() { Self()->SetActive(false); }
    /// Stops a punch that runs; a looping one goes on until it is stopped.
    void StartCoinsScaleAnimation(bool loop);
    /// The number is back at its own size.
    void StopCoinsScaleAnimation();

    void Describe(Fields& fields) override;

private:
    Ref<Text> _coinsText;
    Ref<Image> _coinsImage;
    Tween _coinsTextAnimTween;
};

/// Slides the more-games button in from the side and keeps it pulsing.
class BuyController : public Component {
public:
    /// The last one made.
    static inline Ref<BuyController> instance;
    static const Ref<BuyController>& Instance() { return instance; }

    Ref<SceneObject> moreGamesButton;
    /// Only their x counts.
    Ref<SceneObject> startPos, endPos;

    void ShowMoreGames();

    void Describe(Fields& fields) override;
    void WhenCreated() override { instance = this; }
};

} // namespace game
