#pragma once

#include <string>
#include <string_view>

#include "engine/core/data.h"

namespace engine {

/// What the application remembers between runs: numbers and texts by key, in one flat JSON object.
/// A key that is absent, or holds another kind of value, reads as the fallback; a whole number is also a float.
class SettingsStore {
public:
    /// Reads the file, forgetting what was held. Beside it lies a copy of the last save, "FILE.backup", which is read
    /// when the file is missing or damaged; a damaged one is kept as "FILE.damaged". Never throws.
    static void Open(std::string file);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetText(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    /// A number that is not finite is not stored.
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    static void Remove(std::string_view key);
    static void RemoveAll();
    static const Data& All();

    /// Writes the file if anything has changed; the runtime does so at pause and quit. When that fails it warns and
    /// answers false: the file stays as it was, and the next save tries again.
    static bool Save();
};

} // namespace engine
