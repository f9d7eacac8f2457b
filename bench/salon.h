#pragma once

#include "cases.h"

namespace bench {

// A finger swings a tool over the fullest hairstyle of the game.

EachFrame BlowDry();
/// On top of as many bubbles as the hair takes.
EachFrame Lather();

} // namespace bench
