#include "engine/scene/object.h"

#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/core/routine.h"

namespace engine {
namespace {

struct Graveyard {
    struct Doomed {
        Ref<Object> object;
        double time;
    };
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Object>> dead;
};

} // namespace

void Object::Bury() {
    if (!Life().IsAlive()) return;
    EndLife();
    Lasting<Graveyard>().dead.emplace_back(this);
}

void Destroy(const Ref<Object>& object, float delay) {
    if (object) Lasting<Graveyard>().doomed.push_back({object, Clock::Now() + delay});
}

void DestroyImmediate(const Ref<Object>& object) {
    if (object) object->Dismantle();
}

void FinishDestructions() {
    auto& [doomed, dead] = Lasting<Graveyard>();
    // By index and by copy: one destruction may ask for others.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        if (const Graveyard::Doomed next = doomed[i]; HasReached(Clock::Now(), next.time))
            DestroyImmediate(next.object);
    std::erase_if(doomed, [](const Graveyard::Doomed& entry) { return !entry.object; });

    Routines::FreeEnded(); // first, because the destructors of their locals may reach into their hosts
    while (!dead.empty()) {
        const auto last = std::move(dead.back());
        dead.pop_back();
    }
}

} // namespace engine
