/*
 * Declares the one call that registers the pooling component types.
 */
#pragma once

namespace TarnwickFPSRuntime::SystemModules {

void RegisterPoolingTypes();

} // namespace TarnwickFPSRuntime::SystemModules
