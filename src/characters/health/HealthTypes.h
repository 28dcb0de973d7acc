/*
 * Declares the one call that registers the health types.
 */
#pragma once

namespace TarnwickFPSRuntime::SystemModules {

void RegisterHealthTypes();

} // namespace TarnwickFPSRuntime::SystemModules
