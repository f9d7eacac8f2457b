#include "framework/registration.h"

#include "engine/scene/types.h"

namespace MOX {

void RegisterFrameworkTypes() {}

} // namespace MOX
