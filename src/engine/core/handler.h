#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/core/ref.h"

namespace engine {

/// A callback that can be compared, and that falls silent when its owner is destroyed.
///
///     Handler<bool> a{this, &Panel::Show};        // equal to every handler of this target and method
///     Handler<bool> b{&PauseManager::SetPause};   // equal to every handler of this function
///     Handler<bool> c{this, [this](bool) {...}};  // equal to its own copies only
///     Handler<bool> d{[ref](bool) {...}};         // ownerless: captures values and handles, never `this`
template <class... Args>
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class Target, class Class, class Method>
        requires std::is_function_v<Method>
    Handler(Target* target, Method Class::*method) : _owner(target), _target(static_cast<Class*>(target)) {
        Keep(method);
        _call = [](const Handler& self, Args... args) {
            (static_cast<Class*>(self._target)->*self.Kept<Method Class::*>())(args...);
        };
    }

    template <class Target, class Class, class Method>
        requires std::is_function_v<Method>
    Handler(const Ref<Target>& target, Method Class::*method) : Handler(&*target, method) {}

    template <class F>
        requires(!std::same_as<F, Handler> && std::invocable<F&, Args...>)
    Handler(F function) : Handler(Owner(), std::move(function)) {}

    template <std::invocable<Args...> F>
    Handler(Owner owner, F function) : _owner(owner) {
        if constexpr (std::is_pointer_v<F>) {
            Keep(function);
            if (function) _call = [](const Handler& self, Args... args) { self.Kept<F>()(args...); };
        } else {
            _closure = std::make_shared<F>(std::move(function));
            _call = [](const Handler& self, Args... args) {
                const std::shared_ptr<void> running = self._closure; // it may overwrite its own handler
                (*static_cast<F*>(running.get()))(args...);
            };
        }
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return _call && !_owner.IsGone(); }

    /// Does nothing when empty or when the owner is gone. Exceptions pass through.
    void operator()(Args... args) const {
        if (*this) _call(*this, args...);
    }

    bool operator==(const Handler&) const = default;

private:
    template <class Pointer>
    void Keep(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof _pointer);
        std::memcpy(_pointer.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer Kept() const {
        Pointer pointer;
        std::memcpy(&pointer, _pointer.data(), sizeof pointer);
        return pointer;
    }

    Owner _owner;
    void* _target = nullptr;
    std::array<std::uintptr_t, 2> _pointer{};
    std::shared_ptr<void> _closure;
    void (*_call)(const Handler&, Args...) = nullptr;
};

using Action = Handler<>;

} // namespace engine
