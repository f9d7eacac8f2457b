#pragma once

#include "game/journey/play_money.h"

namespace game {

/// Lets the till ring with each payment in the play-money sample.
class PlayMoneySample final : public Component {
public:
    Ref<PaySceneController> _pay;

    void Describe(Fields& fields) override;
    void Update() override;

private:
    int _heard = 0;
};

} // namespace game
