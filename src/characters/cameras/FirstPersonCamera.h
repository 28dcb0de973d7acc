#pragma once

#include "characters/cameras/Look.h"
#include "characters/cameras/PlayerCamera.h"

namespace TarnwickFPSRuntime::SystemModules::CameraSystems {

/// The camera to place on a player: yaw turns the body, pitch turns the hinge, and the hinge sinks with a crouch.
class FirstPersonCamera final : public PlayerCamera {
public:
    static void Describe(engine::TypeBuilder<FirstPersonCamera>& type);

    /// Also raises the hinge to standing height. The pitch is back with the next frame.
    void Restore() override;

    float GetVerticalRotationMin() const { return look.verticalRotationLimits.x; }
    float GetVerticalRotationMax() const { return look.verticalRotationLimits.y; }
    void SetVerticalRotationLimits(float min, float max) { look.verticalRotationLimits = {min, max}; }
    bool ClampVerticalRotation() const { return look.clampVerticalRotation; }
    void ClampVerticalRotation(bool value) { look.clampVerticalRotation = value; }
    engine::Vec2 GetRotationSmooth() const { return look.rotationSmooth; }
    void SetRotationSmooth(engine::Vec2 value) { look.rotationSmooth = value; }
    float GetCrouchHeightPercent() const { return crouchHeightPercent; }
    void SetCrouchHeightPercent(float value) { crouchHeightPercent = value; }

private:
    void OnStart() override;
    void ApplyCameraRotation(engine::Transform& pivot) override;
    void ApplyTargetRotation(engine::Transform& body) override;
    void CameraCrouchProcessing(bool crouch, float progress);
    void SetHingeHeight(float height);

    Look look;
    float crouchHeightPercent = 0.6f; ///< The hinge sinks by what a body loses when it crouches to this share.

    std::optional<float> defaultCameraHeight; ///< Measured at the start.
    float crouchCameraHeight = 0.0f;
};

} // namespace TarnwickFPSRuntime::SystemModules::CameraSystems
