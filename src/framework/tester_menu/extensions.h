#pragma once

namespace MOX::Utility {

/// Marks the framework's own contributions to the testers' menu.
void MarkFrameworkExtensions();

} // namespace MOX::Utility
