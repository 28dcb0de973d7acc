#pragma once

namespace TarnwickFPSRuntime::UIModules {

/// Makes the classes that manage canvases known by name.
void RegisterCanvasTypes();

} // namespace TarnwickFPSRuntime::UIModules
