#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

/// While enabled, fades, locks or lets the finger through its object and all below it.
class UiGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool takesHits = true;

    void Describe(Fields& fields) override {
        fields("alpha", alpha)("interactable", interactable)("takesHits", takesHits);
    }
};

} // namespace engine
