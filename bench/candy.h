#pragma once

#include "cases.h"

namespace bench {

/// The fullest candy machine, its pile rocked to and fro by the tilt while a finger slides over it.
EachFrame RockFullestMachine();

} // namespace bench
