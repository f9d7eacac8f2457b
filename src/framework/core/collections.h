#pragma once

#include <fmt/core.h>

#include "engine/scene/component.h"
#include "framework/core/enums.h"

// Random picks, copies and dumps. A list is anything with a size and an index.

namespace MOX::Utils {

/// Throws `std::out_of_range` for an empty list.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetRandomElement(const List& list) {
    if (std::empty(list)) throw std::out_of_range("An empty list has no element to pick");
    return list[std::size_t(Random::Range(0, int(std::size(list))))];
}

/// The first that passes, going round from a random start; the start itself when none does.
/// Throws `std::invalid_argument` for an empty list.
int GetRandomIndex(const std::ranges::random_access_range auto& list, auto&& predicate) {
    const int count = int(std::size(list));
    if (count == 0) throw std::invalid_argument("Get Random Element from empty list");
    const int start = Random::Range(0, count);
    for (int step = 0; step < count; ++step)
        if (const int index = (start + step) % count; predicate(list[std::size_t(index)])) return index;
    return start;
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetRandomElement(const List& list, auto&& predicate) {
    return list[std::size_t(GetRandomIndex(list, predicate))];
}

/// The first result that is not null, going round the children from a random one.
template <class F, class T = std::invoke_result_t<F&, Ref<SceneObject>>>
T GetRandomElement(const Ref<SceneObject>& container, F predicate) {
    const std::vector<Ref<SceneObject>> children = container->Children();
    T result{};
    const auto givesResult = [&](const Ref<SceneObject>& child) {
        result = predicate(child);
        if constexpr (requires { !result; } && !std::is_arithmetic_v<T>) return bool(result);
        return true;
    };
    if (!children.empty()) GetRandomIndex(children, givesResult);
    return result;
}

inline bool RandomBool() { return Random::Value() > 0.5f; }

void ShuffleThis(std::ranges::random_access_range auto& list) {
    const int count = int(std::size(list));
    if (count < 2) return;
    for (int i = count - 1; i >= 0; --i)
        std::iter_swap(std::begin(list) + i, std::begin(list) + Random::Range(0, i + 1));
}

/// Answers with the shuffled items; with `create_copy` the list itself stays as it is.
template <std::ranges::random_access_range List>
List Shuffle(List& list, bool create_copy) {
    List shuffled = list;
    ShuffleThis(shuffled);
    if (!create_copy) list = shuffled;
    return shuffled;
}

template <std::ranges::range Collection>
auto CopyList(const Collection& list) {
    return std::vector<std::ranges::range_value_t<Collection>>(std::begin(list), std::end(list));
}

auto CopyArray(const std::ranges::random_access_range auto& array) { return CopyList(array); }

template <class T>
std::vector<T> CopyAndAddToEnd(std::vector<T> array, std::type_identity_t<T> element) {
    array.push_back(std::move(element));
    return array;
}

/// An index outside the array removes nothing.
template <class T>
std::vector<T> CopyAndRemoveAt(std::vector<T> array, int index) {
    if (index >= 0 && index < int(array.size())) array.erase(array.begin() + index);
    return array;
}

/// The text of an element in a dump; empty for a null one.
template <class T>
std::string ElementText(const T& element) {
    if constexpr (Enum<T>)
        return EnumText(element);
    else if constexpr (requires { element.ToString(); })
        return element.ToString();
    else if constexpr (requires { element->Name(); })
        return element ? element->Name() : "";
    else if constexpr (std::is_convertible_v<T, const char*>)
        return element ? element : "";
    else if constexpr (requires { *element; })
        return element ? ElementText(*element) : "";
    else
        return fmt::format("{}", element);
}

/// A line for each element, with its index.
std::string EnumerableToString(const std::ranges::range auto& collection) {
    std::string text;
    for (int index = 0; const auto& element : collection)
        text += fmt::format("{}:\t{}\n", index++, ElementText(element));
    return text;
}

/// The length, then a line for each element of a list, or each entry of a dictionary.
template <std::ranges::sized_range Collection>
std::string ConvertToString(const Collection& collection) {
    std::string text = fmt::format("Length = {}\n", std::size(collection));
    if constexpr (requires { typename Collection::mapped_type; })
        for (const auto& [key, value] : collection)
            text += fmt::format("{}:\t{}\n", ElementText(key), ElementText(value));
    else
        text += EnumerableToString(collection);
    return text;
}

} // namespace MOX::Utils
