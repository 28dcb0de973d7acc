#pragma once

namespace TarnwickFPSRuntime::UIModules {

/// Makes this layer's classes, and those of the layers below it, known by name. Call it before making a world.
void RegisterInterfaceTypes();

} // namespace TarnwickFPSRuntime::UIModules
