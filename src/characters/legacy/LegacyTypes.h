/*
 * Declares the one call that registers the legacy component types.
 */
#pragma once

namespace TarnwickFPSRuntime::SystemModules::ControllerModules {

void RegisterLegacyTypes();

} // namespace TarnwickFPSRuntime::SystemModules::ControllerModules
