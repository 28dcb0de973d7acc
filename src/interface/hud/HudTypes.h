#pragma once

namespace TarnwickFPSRuntime::UIModules {

/// Makes the parts of the heads-up display known by name.
void RegisterHudTypes();

} // namespace TarnwickFPSRuntime::UIModules
