#pragma once

namespace game {

/// The game's offer to be rated. For now it only counts the street scenes shown in this run; the offer itself reads
/// the count to choose when to ask.
struct RateMeOffer {
    /// 0 at the start of every run, never stored; each street scene adds one as it begins.
    static inline int rateUsCounter = 0;
};

} // namespace game
