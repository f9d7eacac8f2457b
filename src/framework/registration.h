#pragma once

namespace MOX {

/// Makes the framework's components and assets known to content.
void RegisterFrameworkTypes();

} // namespace MOX
