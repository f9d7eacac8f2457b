#pragma once

#include "framework/core/editor_settings.h"
#include "framework/core/settings.h"

/// The concrete classes that assets name.
namespace MOX::Linker {

class ProjectSettingsContainer : public MOXSettingsData {};
class EditorMOXSettingsData : public MOX::EditorMOXSettingsData {};

} // namespace MOX::Linker
