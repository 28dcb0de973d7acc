#pragma once

namespace TarnwickFPSRuntime::UIModules {

/// Makes both families of crosshairs known by name.
void RegisterCrosshairTypes();

} // namespace TarnwickFPSRuntime::UIModules
