#pragma once

namespace TarnwickFPSRuntime::CoreModules {

/// Makes this layer's classes, and those of the layers below it, known by name. Call it before making a world.
void RegisterCoreTypes();

} // namespace TarnwickFPSRuntime::CoreModules
