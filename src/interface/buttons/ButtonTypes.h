#pragma once

namespace TarnwickFPSRuntime::UIModules {

/// Makes the buttons and the loading widgets known by name.
void RegisterButtonTypes();

} // namespace TarnwickFPSRuntime::UIModules
