#pragma once

#include "engine/core/data.h"
#include "playtest/player.h"

namespace playtest {

/// Carries out one line of a script. The answer is `{"ok": true, ...}` or `{"error": "..."}`.
engine::Data Execute(Player& player, std::string_view line);

/// The state of the game, with points in pixels from the top left.
engine::Data Dump(const Player& player);

/// Does that many things that a toddler might. The same seed does the same things.
void Monkey(Player& player, int count);

/// From the lower left to the top left, or back.
Vec2 FlipY(Vec2 point);

} // namespace playtest
