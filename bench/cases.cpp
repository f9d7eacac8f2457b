#include "cases.h"

#include "engine/scene/stage.h"

namespace bench {

using namespace engine;

namespace {

EachFrame TurnCurls() {
    constexpr float kDegreesPerFrame = 0.5f;
    return [curls = FindAllWithTag("Hair")](int) {
        for (const Ref<SceneObject>& curl : curls)
            curl->SetLocalRotation(curl->LocalRotation() * RotationZ(kDegreesPerFrame));
    };
}

constexpr Case kCases[] = {
    {"salon", "BenchSalon", TurnCurls},
    {"still", "BenchSalon"},
};

} // namespace

std::span<const Case> Cases() { return kCases; }

} // namespace bench
