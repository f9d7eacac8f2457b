/*
 * Adds a test of the street count to the base offer's own conditions.
 */
#include "game/common/rate_me_offer.h"

namespace RateMePlugin {

bool RateMeOffer::IsCountToAsk(int count) {
    // Counts 3, 4, 6 and 8 pass; 2 and 5 do not.
    return count == rate_us_interval || (count % 2 == 0 && count > rate_us_interval - 1);
}

bool RateMeOffer::CanBeShown(const std::string& current_scene) {
    return RataMeBaseOffer::CanBeShown(current_scene) && IsCountToAsk(rateUsCounter);
}

} // namespace RateMePlugin
