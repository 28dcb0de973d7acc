#pragma once

#include "characters/cameras/IPlayerCamera.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {
class PlayerController;
}

namespace TarnwickFPSRuntime::SystemModules::CameraSystems::Effects {

/// An entry of a player camera's effect list. Once started it follows the controller by itself, and ends with the
/// camera.
class PlayerCameraEffect : public engine::Object {
public:
    /// Called once, when the camera is created.
    virtual void Initialization(ControllerSystems::PlayerController& player, PlayerCamera& camera) = 0;
};

/// An effect that writes the local pose of a transform between the camera's hinge and the camera. Each needs its own.
class PlayerCameraHingeEffect : public PlayerCameraEffect {
public:
    static void Describe(engine::TypeBuilder<PlayerCameraHingeEffect>& type) {
        type.Base<PlayerCameraEffect>().Field("hinge", &PlayerCameraHingeEffect::hinge);
    }

    engine::Ref<engine::Transform> GetHinge() const { return hinge; }
    void SetHinge(engine::Ref<engine::Transform> value) { hinge = value; }

private:
    engine::Ref<engine::Transform> hinge;
};

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems::Effects
