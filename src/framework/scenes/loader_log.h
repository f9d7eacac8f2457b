#pragma once

#include "framework/core/debug.h"

/// The log of this folder, under the scene loader's tag.
namespace MOX::LoaderLog {

inline void Info(std::string_view line) { MOXDebugExtensions::Log(MOXDebug::SceneLoader, line); }
inline void Error(std::string_view line) { MOXDebugExtensions::Error(MOXDebug::SceneLoader, line); }

/// Runs `call`, and reports what it throws.
void Try(std::string_view place, auto&& call) { MOXDebugExtensions::Try(MOXDebug::SceneLoader, place, call); }

/// In a `catch (...)` block: reports what was caught.
inline void Caught(std::string_view place) {
    Try(place, [] { throw; });
}

} // namespace MOX::LoaderLog
