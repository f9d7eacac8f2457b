#pragma once

#include <span>

#include "engine/animation/skeleton.h"

namespace game {

/// Puts the garment into each slot. One that the client's skin lacks is left off with a warning, and changes nothing.
bool PutOn(engine::Skeleton& skeleton, std::span<const std::string_view> slots, std::string_view garment);

} // namespace game
