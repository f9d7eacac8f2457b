/*
 * Maps a share of time to a share of the way covered. Each shape is written once in its "In" form;
 * Out turns it round, InOut joins both halves, and Eased answers the ends itself before it picks a
 * shape.
 */
#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace engine {

namespace {

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
    constexpr float kPull = 1.70158f; // a tenth of the way backwards
    return t * t * ((kPull + 1) * t - kPull);
}

// At 0 this still gives about -0.0005, which callers don't see because Eased returns 0 there.
float Elastic(float t) {
    constexpr float kPeriod = 0.3f, kHalvings = 10;
    return std::exp2(kHalvings * (t - 1)) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

// Three hops, each twice as long as the one before, and then the rise to the top of a fourth.
float Bounce(float t) {
    // The hops take 1/11, 2/11 and 4/11, which leaves 4/11 for the rise. At time 1, t is down to
    // 4/11 in a hop of 8/11, and the result is 1.
    constexpr float kShortestHop = 1.0f / 11, kRise = 4 * kShortestHop;
    float hop = kShortestHop;
    for (; t > hop; hop *= 2) t -= hop;
    return t * (hop - t) / (kRise * kRise);
}

float Out(Curve in, float t) { return 1 - in(1 - t); }
// With Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

} // namespace

float Eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return Sine(time);
    case Ease::OutSine: return Out(Sine, time);
    case Ease::InOutSine: return InOut(Sine, time);
    case Ease::InQuad: return Quad(time);
    case Ease::OutQuad: return Out(Quad, time);
    case Ease::InOutQuad: return InOut(Quad, time);
    case Ease::InCubic: return Cubic(time);
    case Ease::OutCubic: return Out(Cubic, time);
    case Ease::InOutCubic: return InOut(Cubic, time);
    case Ease::InBack: return Back(time);
    case Ease::OutBack: return Out(Back, time);
    case Ease::InOutBack: return InOut(Back, time);
    case Ease::OutElastic: return Out(Elastic, time);
    case Ease::OutBounce: return Out(Bounce, time);
    }
    return time;
}

} // namespace engine
