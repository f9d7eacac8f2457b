#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/ui/ui_rect.h"
#include "framework/core/mox.h"

namespace MOX::Utility {

/// Where in the testers' menu a module's contribution goes.
enum class HiddenMenuExtension { BuildInfo = 0, Utility = 1, GUILine = 2, GUIBlock = 3, OnClosed = 4 };

/// The kind and priority that a module gives its contribution. Higher priorities come first.
struct HiddenMenuExtensionAttribute {
    HiddenMenuExtension type;
    int priority = 0;
};

/// The shapes of the functions, one per kind.
using BuildInfoExtension = std::function<void(std::string& builder)>;       // appends its own lines
using UtilityExtension = std::function<void(const Ref<UiRect>& row)>;       // adds one control to the row
using GUILineExtension = std::function<void(const Ref<UiRect>& container)>; // adds one row of controls
using GUIBlockExtension = std::function<float(const Ref<UiRect>& content, float contentHeight)>; // new height
using OnClosedExtension = std::function<void()>;
using HiddenMenuFunction =
    std::variant<BuildInfoExtension, UtilityExtension, GUILineExtension, GUIBlockExtension, OnClosedExtension>;

/// One marked function, as the menu finds it.
struct HiddenMenuEntry {
    HiddenMenuExtensionAttribute attribute;
    /// The owner's full class name and the function's name, for the menu's error lines.
    std::string owner;
    std::string name;
    HiddenMenuFunction method;
};

/// The marked functions of every module. Each module marks its own at start-up, before the menu can open; the
/// menu reads them when it builds. A function whose shape does not match its kind is refused with an error line.
class HiddenMenuExtensions {
public:
    static void Mark(HiddenMenuExtensionAttribute attribute, std::string owner, std::string name,
                     HiddenMenuFunction method);
    static const std::vector<HiddenMenuEntry>& Marked();
    /// For tests that build the menu with their own set.
    static void Clear();
};

} // namespace MOX::Utility
