#pragma once

#include <memory>
#include <vector>

#include "engine/core/handler.h"

namespace MOX_Tutorials {

/// Callbacks in the order they were added. Unlike with an `Event`, one that throws ends the run.
class CallbackList {
public:
    void Add(engine::Action callback) {
        List longer = _list ? *_list : List();
        longer.push_back(std::move(callback));
        _list = std::make_shared<const List>(std::move(longer));
    }

    /// Runs those that are there now. They may add others, or destroy the list.
    void StartCallbacks() const {
        if (const auto list = _list)
            for (const engine::Action& callback : *list) callback();
    }

private:
    using List = std::vector<engine::Action>;

    std::shared_ptr<const List> _list;
};

} // namespace MOX_Tutorials
