#pragma once

namespace TarnwickFPSRuntime::AIModules {

/// Makes this layer's classes, and those of the layers below it, known by name. Call it before making a world.
void RegisterAITypes();

} // namespace TarnwickFPSRuntime::AIModules
