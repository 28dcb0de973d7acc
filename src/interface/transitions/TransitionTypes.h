#pragma once

namespace TarnwickFPSRuntime::UIModules {

/// Makes the fades and their companions known by name.
void RegisterTransitionTypes();

} // namespace TarnwickFPSRuntime::UIModules
