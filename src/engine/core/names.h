#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of types and enum members, read from the compiler's own spelling of a function.

namespace engine {

namespace detail {

constexpr std::string_view LastArgument(std::string_view signature) {
    const std::size_t start = signature.rfind(" = ") + 3;
    return signature.substr(start, signature.size() - start - 1);
}

constexpr std::string_view Unqualified(std::string_view name) {
    const std::size_t colon = name.substr(0, name.find('<')).rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

template <auto Value>
consteval std::string_view MemberName() {
    const std::string_view spelled = LastArgument(__PRETTY_FUNCTION__);
    // A value without a member is spelled as a cast: "(Mode)13".
    const std::size_t cast = spelled.rfind(')');
    const bool named = cast == std::string_view::npos || spelled[cast + 1] == ':';
    return named ? Unqualified(spelled) : std::string_view();
}

} // namespace detail

template <class T>
constexpr std::string_view QualifiedTypeName() {
    return detail::LastArgument(__PRETTY_FUNCTION__);
}

/// The class's name without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    return detail::Unqualified(QualifiedTypeName<T>());
}

/// Members from 0 up to this limit have names. Specialise it for an enum that goes higher.
template <class E>
inline constexpr int kEnumLimit = 64;

/// The member names of a scoped enum by value; empty where it has no member.
template <class E>
inline constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{detail::MemberName<static_cast<E>(Values)>()...};
}(std::make_integer_sequence<int, kEnumLimit<E>>());

/// Empty for a value that is no member.
template <class E>
    requires std::is_enum_v<E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < kEnumNames<E>.size() ? kEnumNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int value = 0; value < kEnumLimit<E> && !name.empty(); ++value)
        if (kEnumNames<E>[value] == name) return static_cast<E>(value);
    return std::nullopt;
}

} // namespace engine
