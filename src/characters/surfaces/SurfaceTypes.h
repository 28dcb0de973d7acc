/*
 * Declares the one call that registers the surface types.
 */
#pragma once

namespace TarnwickFPSRuntime::SystemModules {

void RegisterSurfaceTypes();

} // namespace TarnwickFPSRuntime::SystemModules
