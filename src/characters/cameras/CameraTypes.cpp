/*
 * Registers the camera classes and their effects with the engine in one call, which
 * `RegisterCharacterTypes` makes for the whole layer.
 */
#include "characters/cameras/CameraTypes.h"

#include "characters/cameras/CameraShakeBuilder.h"
#include "characters/cameras/FirstPersonCamera.h"
#include "characters/cameras/effects/CameraEffects.h"

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {

void RegisterCameraTypes() {
    using namespace Effects;
    // `EntityCamera` is not listed: it is abstract, so it cannot be created on its own.
    engine::RegisterTypes<FirstPersonCamera, CameraShakeBuilder, HeadBobSettings, CameraHeadBobEffect,
                          CameraLandingEffect, CameraSideSwayEffect, SprintFOVEffect>();
}

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems
