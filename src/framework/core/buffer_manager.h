#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/core/lasting.h"
#include "framework/core/mox.h"

namespace MOX {

/// Hands values from one scene to the next. Nothing is saved.
class BufferManager {
public:
    /// A text, a number, or an object by its address.
    struct Key {
        Key(const char* text) : value(std::string(text)) {}
        Key(std::string text) : value(std::move(text)) {}
        Key(std::integral auto number) : value(std::int64_t(number)) {}
        Key(const void* object) : value(object) {}

        std::variant<std::string, std::int64_t, const void*> value;
    };

    static void SetVar(const Key& key, std::any value) {
        if (!buffer()) buffer().emplace();
        (*buffer())[key.value] = std::move(value);
    }

    /// `defVar` also when the stored value is of another type.
    template <class T>
    static T GetVar(const Key& key, T defVar = {}) {
        const T* value =
            buffer() && buffer()->contains(key.value) ? std::any_cast<T>(&buffer()->at(key.value)) : nullptr;
        return value ? *value : defVar;
    }

    static void RemoveVar(const Key& key) {
        if (buffer() && buffer()->erase(key.value) && buffer()->empty()) buffer().reset();
    }

private:
    struct Table : std::unordered_map<decltype(Key::value), std::any> {};

    static std::optional<Table>& buffer() { return Lasting<std::optional<Table>>(); }
};

} // namespace MOX
