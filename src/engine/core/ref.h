#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace engine {

/// Thrown by the use of an empty handle, or of one whose target has been destroyed.
class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Tells whether something still exists, and stays safe to ask after it has gone.
class Lifeline {
public:
    Lifeline() = default;

    bool IsAlive() const { return _cell && *_cell == _generation; }
    /// Whether it was ever tied to anything.
    bool IsSet() const { return _cell != nullptr; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;
    Lifeline(std::uint64_t* cell) : _cell(cell), _generation(*cell) {}

    std::uint64_t* _cell = nullptr;
    std::uint64_t _generation = 0;
};

/// Base of whatever is reached through `Ref`, or owns handlers, tweens and delayed calls. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    const Lifeline& Life() const { return _life; }

protected:
    /// From here on every handle to this tests false, though its memory may last a little longer.
    void EndLife();

private:
    Lifeline _life;
};

[[noreturn]] void ThrowMissingReference(bool wasSet);

/// A checked handle. Once its target is destroyed it tests false, equals the empty handle, and throws when used.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->Life() : Lifeline()) {}
    /// For an interface that `life`'s owner implements.
    Ref(T* target, Lifeline life) : _target(target), _life(target ? life : Lifeline()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}

    /// Null once the target is gone. Not to be kept.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    T* operator->() const {
        if (!_life.IsAlive()) ThrowMissingReference(_life.IsSet());
        return _target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _life.IsAlive(); }
    const Lifeline& Life() const { return _life; }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()), _life);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _life == other.Life() || (!*this && !other);
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifeline _life;
};

/// Whom a callback, tween or delayed call belongs to: made from `this` or from a handle.
class Owner {
public:
    /// Nobody: it never ends.
    Owner() = default;
    Owner(const Tracked* owner) : _life(owner ? owner->Life() : Lifeline()) {}
    template <class T>
    Owner(const Ref<T>& owner) : _life(owner.Life()) {}

    bool IsGone() const { return _life.IsSet() && !_life.IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    Lifeline _life;
};

} // namespace engine
