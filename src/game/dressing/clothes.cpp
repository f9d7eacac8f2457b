#include "game/dressing/clothes.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/log.h"

namespace game {

// Both slots of a pair have the same garments, so a refusal always comes before anything has changed.
bool PutOn(engine::Skeleton& skeleton, std::span<const std::string_view> slots, std::string_view garment) {
    try {
        for (const std::string_view slot : slots) skeleton.SetAttachment(slot, garment);
        return true;
    } catch (const std::invalid_argument& refusal) {
        engine::Log::Warning(fmt::format("Not put on: {}", refusal.what()));
        return false;
    }
}

} // namespace game
