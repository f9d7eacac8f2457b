#pragma once

#include "engine/animation/skeleton.h"
#include "engine/scene/fields.h"

namespace game {

using namespace engine;

/// Holds a character's skeleton for the dress hook that animations may call.
class CharacterSkeletonController : public Component {
public:
    Ref<Skeleton> skeleton;

    /// Has nothing to do: the scenes set the clothes on the skeleton themselves.
    void SetAtchmentDress() {}

    void Describe(Fields& fields) override {
        fields.Method("SetAtchmentDress", &CharacterSkeletonController::SetAtchmentDress);
    }
    void WhenStarted() override { skeleton = GetComponent<Skeleton>(); }
};

} // namespace game
