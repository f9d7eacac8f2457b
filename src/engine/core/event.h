#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/handler.h"

namespace engine {

/// A list of handlers, called in the order of subscription. One that throws is logged and the rest still run.
/// A raise calls those that were subscribed when it began; it allocates nothing, and may destroy the event.
template <class... Args>
class Event {
public:
    using Listener = Handler<Args...>;

    /// A handler that is added twice is called twice.
    void operator+=(Listener listener) {
        if (!listener) return;
        List next = Living();
        next.push_back(std::move(listener));
        _listeners = std::make_shared<const List>(std::move(next));
    }

    /// Takes back one subscription of this handler.
    void operator-=(const Listener& listener) {
        List next = Living();
        const auto found = std::find(next.rbegin(), next.rend(), listener);
        if (found != next.rend()) next.erase(std::next(found).base());
        _listeners = std::make_shared<const List>(std::move(next));
    }

    void operator()(Args... args) const {
        const auto listeners = _listeners;
        if (!listeners) return;
        for (const Listener& listener : *listeners) Guard("Event", [&] { listener(args...); });
    }

    /// The first handler that throws ends the raise, and the caller gets the exception.
    void RaiseUnguarded(Args... args) const {
        if (const auto listeners = _listeners)
            for (const Listener& listener : *listeners) listener(args...);
    }

    bool HasListeners() const { return _listeners && std::any_of(_listeners->begin(), _listeners->end(), IsLiving); }
    void Clear() { _listeners.reset(); }

private:
    using List = std::vector<Listener>;

    static bool IsLiving(const Listener& listener) { return bool(listener); }

    List Living() const {
        List living;
        if (_listeners) std::copy_if(_listeners->begin(), _listeners->end(), std::back_inserter(living), IsLiving);
        return living;
    }

    std::shared_ptr<const List> _listeners;
};

} // namespace engine
