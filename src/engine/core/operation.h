#pragma once

#include <utility>

#include "engine/core/event.h"

namespace engine {

/// Work of the engine that takes some frames.
struct Operation {
    /// Tells it from every other, and is the same in every run.
    const int serial = ++_made;
    float progress = 0;
    bool isDone = false;
    Event<> completed;

    /// For whoever does the work.
    void Finish() {
        progress = 1;
        isDone = true;
        std::exchange(completed, {})();
    }

private:
    static inline int _made = 0;
};

} // namespace engine
