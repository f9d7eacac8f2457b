#include "engine/core/ref.h"

#include <deque>
#include <vector>

#include "engine/core/lasting.h"

namespace engine {
namespace {

/// Each cell counts the lives that have ended in it. Cells are reused but never freed or moved.
struct Cells {
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> free;
};

std::uint64_t* TakeCell() {
    Cells& cells = Lasting<Cells>();
    if (cells.free.empty()) return &cells.all.emplace_back();
    std::uint64_t* cell = cells.free.back();
    cells.free.pop_back();
    return cell;
}

} // namespace

Tracked::Tracked() : _life(TakeCell()) {}

Tracked::~Tracked() { EndLife(); }

void Tracked::EndLife() {
    if (!_life.IsAlive()) return;
    ++*_life._cell;
    Lasting<Cells>().free.push_back(_life._cell);
}

void ThrowMissingReference(bool wasSet) {
    throw MissingReference(wasSet ? "A destroyed object was used" : "An empty reference was used");
}

} // namespace engine
