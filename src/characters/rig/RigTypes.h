/*
 * Declares the one call that registers the rig's types.
 */
#pragma once

namespace TarnwickFPSRuntime::SystemModules {

void RegisterRigTypes();

} // namespace TarnwickFPSRuntime::SystemModules
