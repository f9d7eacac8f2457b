#pragma once

namespace engine {

/// How a motion spends its time: "In" starts gently and "Out" ends gently. "Back" goes a little too far first,
/// "Elastic" swings about the end and "Bounce" hops on it.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// The share of the way covered at a share of the time: exactly 0 up to the start and exactly 1 from the end on.
float Eased(Ease ease, float time);

} // namespace engine
