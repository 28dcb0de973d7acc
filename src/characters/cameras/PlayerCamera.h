#pragma once

#include "characters/cameras/CameraZoom.h"
#include "characters/cameras/PawnCamera.h"
#include "characters/cameras/effects/PlayerCameraEffect.h"

namespace engine {
class CameraShaker;
}

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {

/// The player's camera as weapons and settings see it. It zooms (see `CameraZoom`), starts the camera effects, and owns
/// the shaker that recoil, blasts and blows use.
class PlayerCamera : public PawnCamera, public CameraZoom {
public:
    static void Describe(engine::TypeBuilder<PlayerCamera>& type);

    /// Also ends the zoom, without its event, and returns to the default field of view at once.
    void Restore() override;

    engine::Ref<ControllerSystems::PlayerController> GetPlayerController() const { return controller; }
    /// The one on the camera's object, which is added if there is none. It can be asked for before this is created.
    engine::Ref<engine::CameraShaker> GetShaker();

    bool ZoomHoldInteraction() const { return zoomHoldInteraction; }
    void ZoomHoldInteraction(bool value) { zoomHoldInteraction = value; }
    bool GetOverrideZoomSensitivity() const { return overrideZoomSensitivity; }
    void SetOverrideZoomSensitivity(bool value) { overrideZoomSensitivity = value; }
    engine::Vec2 GetZoomSensitivity() const { return zoomSensitivity; }
    void SetZoomSensitivity(engine::Vec2 value) { zoomSensitivity = value; }

protected:
    void OnCreate() override;
    void OnEnable() override { RegisterInputActions(); }
    void OnDisable() override { RemoveInputActions(); }

    engine::Vec2 CalculateSensitivity() const override;
    virtual void RegisterInputActions();
    virtual void RemoveInputActions();

private:
    void ZoomAction(const engine::InputContext& input) { HandleZoomInput(input, zoomHoldInteraction); }

    engine::Ref<ControllerSystems::PlayerController> controller;
    std::vector<std::unique_ptr<Effects::PlayerCameraEffect>> cameraEffects; ///< Started in this order.
    bool zoomHoldInteraction = true; ///< Zooms while the button is held, in place of toggling.
    bool overrideZoomSensitivity = true;
    engine::Vec2 zoomSensitivity{10.0f}; ///< Degrees per second at full axis value, while zooming.

    engine::Ref<engine::CameraShaker> shaker;
};

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems
