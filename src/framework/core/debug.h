#pragma once

#include <array>
#include <cstdint>

#include "engine/core/log.h"
#include "framework/core/exceptions.h"

namespace engine {
class UiRect;
} // namespace engine

namespace MOX {

/// The service that a log line comes from.
enum class MOXDebug {
    Game = 0,
    ADS = 1,
    Audio = 2,
    Analytics = 3,
    AssetBundles = 4,
    SceneLoader = 6,
    Localization = 7
};

/// Log lines with their service's tag in front. Info lines print only while their tag is on; the others always.
class MOXDebugExtensions {
public:
    static constexpr std::uint8_t kByDefaultRule = 0, kForcedOn = 1, kForcedOff = 2;
    /// The overrides, by tag value.
    static inline std::array<std::uint8_t, std::size_t(MOXDebug::Localization) + 1> debugMode{};

    static void Log(MOXDebug tag, std::string_view message);
    /// The target's type name stands right before the message.
    static void Log(MOXDebug tag, const auto& target, std::string_view message) {
        if (IsEnabled(tag)) Log(tag, ShortTypeName(typeid(target)).append(message));
    }
    static void Warning(MOXDebug tag, std::string_view message);
    static void Error(MOXDebug tag, std::string_view message);
    static void Exception(MOXDebug tag, std::string_view message, const std::exception& e);

    /// Like `Utils::Try`, but reports through `Exception`.
    static bool Try(MOXDebug tag, std::string_view message, auto&& call) {
        try {
            call();
            return true;
        } catch (...) {
            Utils::LogCurrentException(Tagged(tag, message));
            return false;
        }
    }

    /// Ask before building a costly info line.
    static bool IsEnabled(MOXDebug tag);
    static void SetEnabled(MOXDebug tag, bool on) { debugMode.at(std::size_t(tag)) = on ? kForcedOn : kForcedOff; }

    /// For the utility row of the testers' menu: "Debug MOX" forces every tag on, and gives them back their rules.
    static void AddDebugToggleToHiddenMenu(const Ref<UiRect>& parent);

private:
    static std::string Tagged(MOXDebug tag, std::string_view message);
};

} // namespace MOX
