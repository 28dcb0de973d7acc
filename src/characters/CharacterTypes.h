#pragma once

namespace TarnwickFPSRuntime::SystemModules {

/// Makes this layer's classes, and those of the layers below it, known by name. Call it before making a world.
void RegisterCharacterTypes();

} // namespace TarnwickFPSRuntime::SystemModules
