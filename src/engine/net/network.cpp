/*
 * Gives callers one shared set of network settings, kept by `Lasting`.
 */
#include "engine/net/network.h"

#include "engine/core/lasting.h"

namespace engine {

Network& Network::Current() { return Lasting<Network>(); }

} // namespace engine
