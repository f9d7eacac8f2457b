#include "engine/input/swipes.h"

#include <array>

#include "engine/core/lasting.h"
#include "engine/input/input.h"

namespace engine {
namespace {

/// One move alone is too short to have a direction: a slow finger goes a pixel at a time.
constexpr std::size_t kMovesRemembered = 5;
constexpr float kShortestTrack = 4;
/// A track that gets less far than this share of its length has no one direction.
constexpr float kLeastStraightness = 0.5f;
constexpr int kDirections = 8;

SwipeDirection DirectionOf(Vec2 vector, float trackLength) {
    if (trackLength < kShortestTrack) return SwipeDirection::None;
    if (glm::length(vector) < trackLength * kLeastStraightness) return SwipeDirection::Other;
    const long sector = std::lround(Repeat(DirectionAngle(vector), 360) / 360 * kDirections) % kDirections;
    return SwipeDirection(int(SwipeDirection::Right) + sector);
}

/// One finger's latest moves.
struct Track {
    Swipe Extend(const Touch& touch) {
        moves.at(count++ % moves.size()) = touch.delta;
        Vec2 vector(0);
        float length = 0;
        for (const Vec2& move : moves) {
            vector += move;
            length += glm::length(move);
        }
        return {touch.position, vector, DirectionOf(vector, length)};
    }

    std::array<Vec2, kMovesRemembered> moves{};
    std::size_t count = 0;
};

} // namespace

Event<const Swipe&>& Swipes::Moved() { return Lasting<Event<const Swipe&>>(); }

void Swipes::Deliver() {
    if (Input::Touches().empty()) return;
    const Touch touch = Input::Touches().front();
    if (touch.phase == Touch::Phase::Moved) Moved()(Lasting<Track>().Extend(touch));
    if (touch.IsOver()) Lasting<Track>() = {};
}

} // namespace engine
