#pragma once

#include "framework/core/exceptions.h"

namespace MOX {

/// Lets the settings switch off the framework's start-up hooks.
class AwakeStatic {
public:
    /// Ends one hook.
    class SkipAwakeStatic : public DetailedException {
    public:
        SkipAwakeStatic() : DetailedException("by MOX Settings.") {}

        void SetSource(std::string_view) override {}
        void SetHelpLink(std::string_view) override {}
    };

    /// Follows the settings from the moment they load.
    static inline bool enabled = true;

    /// A hook's first step: `AwakeStatic::Done(typeid(PauseManager))`.
    static void Done(const std::type_info& /*type*/) {
        if (!enabled) throw SkipAwakeStatic();
    }
};

/// Retired: a hook is added by a line in the application's start-up.
struct AwakeStaticAttribute {
    AwakeStaticAttribute() = delete;
};

} // namespace MOX
