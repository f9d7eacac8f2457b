/*
 * Tracks each enlisted asset until its dismantling takes it off the set, which is also what lets
 * the loop in `DestroyAll` end.
 */
#include "engine/assets/asset.h"

#include <set>

#include "engine/core/lasting.h"

namespace engine {
namespace {

struct Living : std::set<Asset*> {};

} // namespace

void Asset::Enlist(Asset& asset) { Lasting<Living>().insert(&asset); }

void Asset::DestroyAll() {
    while (!Lasting<Living>().empty()) DestroyImmediate(*Lasting<Living>().begin());
}

void Asset::Dismantle() {
    Lasting<Living>().erase(this);
    Bury();
}

} // namespace engine
