#pragma once

#include <algorithm>
#include <list>
#include <utility>
#include <vector>

#include "engine/core/handler.h"
#include "framework/core/exceptions.h"

namespace MOX {

template <class T>
class SafeEvent {
    static_assert(sizeof(T) == 0, "Supported Delegate types only.");
};

/// An event of a service, such as `SafeEvent<Handler<bool>>`: handlers in order, none twice. One that throws is
/// reported and dropped, and the rest still run; a failure passed on wrapped is reported by its cause. A raise
/// allocates nothing, and may destroy the event.
template <class... Args>
class SafeEvent<Handler<Args...>> {
public:
    using Listener = Handler<Args...>;

    SafeEvent() = default;
    SafeEvent(Listener handler) { *this += std::move(handler); }
    SafeEvent(SafeEvent&&) noexcept = default;
    SafeEvent& operator=(SafeEvent&&) noexcept = default;

    SafeEvent& operator+=(Listener handler) {
        if (!handler) return *this;
        if (!invocationList) invocationList = std::make_shared<List>();
        std::erase_if(*invocationList, [](const Node& node) { return !node.handler; });
        if (std::ranges::count(*invocationList, handler, &Node::handler) == 0)
            invocationList->push_back({++_lastNumber, std::move(handler)});
        return *this;
    }

    SafeEvent& operator-=(const Listener& handler) {
        if (invocationList) std::erase_if(*invocationList, [&](const Node& node) { return node.handler == handler; });
        return *this;
    }

    void Add(Listener) = delete;
    void Remove(Listener) = delete;

    explicit operator bool() const { return Count() > 0; }
    /// A handler whose owner is gone does not count.
    int Count() const {
        if (!invocationList) return 0;
        return int(std::ranges::count_if(*invocationList, [](const Node& node) { return bool(node.handler); }));
    }

    /// A handler that is added meanwhile is called too, unless the last one added it. One that is removed is not.
    void Invoke(Args... args) { Walk(invocationList, Drop::OneByOne, args...); }
    /// What is subscribed meanwhile waits for the next raise.
    void InvokeAndClear(Args... args) {
        const auto taken = std::exchange(invocationList, nullptr);
        Walk(taken, Drop::AllAtTheEnd, args...);
        if (taken) taken->clear();
    }
    void Clear() {
        if (invocationList) invocationList->clear();
    }

    std::vector<Listener> GetInvocationList() const {
        std::vector<Listener> handlers;
        if (!invocationList) return handlers;
        for (const Node& node : *invocationList)
            if (node.handler) handlers.push_back(node.handler);
        return handlers;
    }
    std::list<Listener> CopyToList() const {
        const std::vector<Listener> handlers = GetInvocationList();
        return {handlers.begin(), handlers.end()};
    }

private:
    struct Node {
        /// Rises along the list, so a walk finds its place again whatever a handler has done to the list.
        std::uint64_t number;
        Listener handler;
    };
    using List = std::vector<Node>;

    /// Whether a walk takes out the nodes of failed and silent handlers, or leaves the list to be emptied after it.
    enum class Drop { OneByOne, AllAtTheEnd };

    static void Walk(const std::shared_ptr<List> list, Drop drop, Args... args) {
        std::uint64_t called = 0;
        for (bool more = bool(list); more;) {
            const auto next = std::ranges::upper_bound(*list, called, {}, &Node::number);
            if (next == list->end()) return;
            const Listener handler = next->handler;
            called = next->number;
            more = next + 1 != list->end();
            if (!Call(handler, drop, args...) && drop == Drop::OneByOne)
                std::erase_if(*list, [&](const Node& node) { return node.number == called; });
        }
    }

    /// False when the handler is silent for good or failed.
    static bool Call(const Listener& handler, Drop drop, Args... args) {
        if (!handler) return false;
        try {
            handler(args...);
            return true;
        } catch (...) {
            Utils::detail::ReportHandlerFailure(drop == Drop::OneByOne
                                                    ? "SafeEvent remove with TargetInvocationException: "
                                                    : "SafeEvent TargetInvocationException: ");
            return false;
        }
    }

    std::shared_ptr<List> invocationList;
    std::uint64_t _lastNumber = 0;
};

/// What an `OnSomething()` gives where subscribing does more than add to a list.
template <class... Args>
struct EventAccessor {
    void (*subscribe)(const Handler<Args...>&);
    void (*unsubscribe)(const Handler<Args...>&);

    void operator+=(const Handler<Args...>& handler) const { subscribe(handler); }
    void operator-=(const Handler<Args...>& handler) const { unsubscribe(handler); }
};

} // namespace MOX
