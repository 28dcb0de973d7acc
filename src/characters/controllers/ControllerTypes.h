/*
 * Declares the call that registers the controller types with the engine.
 */
#pragma once

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

void RegisterControllerTypes();

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
