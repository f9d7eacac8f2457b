#pragma once

#include "framework/core/debug.h"

/// Log lines under the Audio tag.
namespace MOX::Audio::AudioLog {

inline bool IsOn() { return MOXDebugExtensions::IsEnabled(MOXDebug::Audio); }
inline void Info(std::string_view message) { MOXDebugExtensions::Log(MOXDebug::Audio, message); }
inline void Error(std::string_view message) { MOXDebugExtensions::Error(MOXDebug::Audio, message); }

} // namespace MOX::Audio::AudioLog
