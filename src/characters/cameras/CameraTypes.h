/*
 * Declares the call through which `RegisterCharacterTypes` adds the camera classes.
 */
#pragma once

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {

void RegisterCameraTypes();

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems
