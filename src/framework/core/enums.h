#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/names.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "framework/core/mox.h"

namespace MOX {

template <class E>
concept Enum = std::is_enum_v<E>;

namespace Utils {

/// The member's name; the number of a value that has none.
template <Enum E>
std::string EnumText(E value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(std::underlying_type_t<E>(value)) : std::string(name);
}

/// In ascending order.
template <Enum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int value = 0; value < kEnumLimit<E>; ++value)
        if (!kEnumNames<E>[value].empty()) values.push_back(E(value));
    return values;
}

/// Reads a member's name in any letter case, a number, or the union of names with commas between them.
template <Enum E>
E ToEnum(std::string_view value, E defaultValue = {}) {
    using Number = std::underlying_type_t<E>;
    if (const auto number = ParseNumber<Number>(Trim(value))) return E(*number);
    if (const auto member = EnumFromName<E>(value); member && !value.empty()) return *member; // without allocating
    Number united = 0;
    for (const std::string_view name : Split(value, ',')) {
        const auto isNamed = [&](std::string_view member) {
            return !member.empty() && EqualsIgnoreCase(member, Trim(name));
        };
        const auto found = std::ranges::find_if(kEnumNames<E>, isNamed);
        if (found == kEnumNames<E>.end()) return defaultValue;
        united |= Number(found - kEnumNames<E>.begin());
    }
    return E(united);
}

template <Enum E>
E GetRandomEnum() {
    const std::vector<E> values = EnumValues<E>();
    return values.at(std::size_t(Random::Range(0, int(values.size()))));
}

/// Adds the member's name to a set of texts.
void Add(auto& list, Enum auto value) { list.insert(EnumText(value)); }

} // namespace Utils
} // namespace MOX
