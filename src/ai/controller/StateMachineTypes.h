#pragma once

namespace TarnwickFPSRuntime::AIModules {

/// Registers the controllers, with their behaviours, conditions, vision, places and body.
void RegisterStateMachineTypes();

} // namespace TarnwickFPSRuntime::AIModules
