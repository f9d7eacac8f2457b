#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "engine/core/names.h"
#include "engine/scene/object.h"

namespace engine {

class Component;

/// What the engine needs to know of a component or asset class.
struct TypeInfo {
    std::string_view name;
    Object* (*create)();
    bool isComponent;
    /// The engine's own components come to life first, so that the game's find cameras and colliders ready.
    bool isEngines;
    /// Which per-frame steps the class has; the others are never called.
    bool updates, fixedUpdates, lateUpdates;
};

namespace detail {

// A step that a class only inherits is still a member of `Component`.
using InheritedStep = void (Component::*)();
template <class T>
concept LacksUpdate = std::same_as<decltype(&T::Update), InheritedStep>;
template <class T>
concept LacksFixedUpdate = std::same_as<decltype(&T::FixedUpdate), InheritedStep>;
template <class T>
concept LacksLateUpdate = std::same_as<decltype(&T::LateUpdate), InheritedStep>;

} // namespace detail

template <class T>
inline constexpr TypeInfo kTypeOf{.name = TypeName<T>(),
                                  .create = []() -> Object* { return new T(); },
                                  .isComponent = std::is_base_of_v<Component, T>,
                                  .isEngines = QualifiedTypeName<T>().starts_with("engine::"),
                                  .updates = !detail::LacksUpdate<T>,
                                  .fixedUpdates = !detail::LacksFixedUpdate<T>,
                                  .lateUpdates = !detail::LacksLateUpdate<T>};

/// The one table from type name to constructor: the components and assets that content may name.
class Types {
public:
    template <class... T>
    static void Register() {
        (Add(kTypeOf<T>), ...);
    }
    /// Null for an unknown name.
    static const TypeInfo* Find(std::string_view name);
    /// In name order.
    static std::vector<const TypeInfo*> All();

private:
    static void Add(const TypeInfo& type);
};

} // namespace engine
