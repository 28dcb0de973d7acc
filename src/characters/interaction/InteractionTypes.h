/*
 * Declares the call that registers the interaction components with the engine.
 */
#pragma once

namespace TarnwickFPSRuntime::SystemModules {

void RegisterInteractionTypes();

} // namespace TarnwickFPSRuntime::SystemModules
