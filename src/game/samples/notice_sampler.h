#pragma once

#include "engine/scene/component.h"

namespace game {

/// Builds a list of buttons in code, one for each kind of notice.
class NoticeSampler : public engine::Component {
public:
    void WhenStarted() override;
};

} // namespace game
