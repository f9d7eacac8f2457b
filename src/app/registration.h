#pragma once

namespace app {

/// Makes the types of every layer known to content. The packer needs no more than this.
void RegisterTypes();

} // namespace app
