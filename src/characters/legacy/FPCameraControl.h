#pragma once

#include "characters/cameras/Look.h"
#include "characters/legacy/CameraControl.h"

namespace TarnwickFPSRuntime {

/// Turns look input into a yaw of the controller and a pitch of the hinge, and zooms on the zoom button.
/// @deprecated Use Player Camera implementation instead.
class FPCameraControl : public SystemModules::ControllerModules::CameraControl {
public:
    using InputHandleType = SystemModules::ControllerModules::InputHandleType;
    using FieldOfViewSettings = SystemModules::FieldOfViewSettings;

    static void Describe(engine::TypeBuilder<FPCameraControl>& type);

    // For the controller to call from its own hooks.
    void OnEnable_Internal() { RegisterInputActions(); }
    void OnDisable_Internal() { RemoveInputActions(); }

    /// Degrees of yaw (x) and pitch (y) to add in the next frame, even while look input is frozen.
    virtual void AddRotation(engine::Vec2 rotation) { addCustomRotationCache += rotation; }
    void InvertRotation(bool x, bool y) { invertRotation = {x ? -1.0f : 1.0f, y ? -1.0f : 1.0f}; }
    bool IsHorizontalRotationInverted() const { return invertRotation.x < 0.0f; }
    bool IsVerticalRotationInverted() const { return invertRotation.y < 0.0f; }
    /// This frame's look axes.
    engine::Vec2 GetInput() const { return input; }

    engine::Ref<engine::Transform> GetHinge() const { return hinge; }
    void SetHinge(engine::Ref<engine::Transform> value) { hinge = value; }
    engine::Vec2 GetSensitivity() const { return sensitivity; }
    void SetSensitivity(engine::Vec2 value) { sensitivity = value; }
    engine::Vec2 GetRotationSmooth() const { return look.rotationSmooth; }
    void SetRotationSmooth(engine::Vec2 value) { look.rotationSmooth = value; }
    engine::Vec2 GetVerticalRotationLimits() const { return look.verticalRotationLimits; }
    void SetVerticalRotationLimits(engine::Vec2 value) { look.verticalRotationLimits = value; }
    bool ClampVerticalRotation() const { return look.clampVerticalRotation; }
    void ClampVerticalRotation(bool value) { look.clampVerticalRotation = value; }
    InputHandleType GetZoomHandleType() const { return zoomHandleType; }
    void SetZoomHandleType(InputHandleType value) { zoomHandleType = value; }
    FieldOfViewSettings& GetZoomSettings() { return GetZoomFOVSettings(); }
    void SetZoomSettings(FieldOfViewSettings value) { SetZoomFOVSettings(std::move(value)); }

protected:
    void Update() override;
    virtual void ReadInput();
    /// This frame's yaw and pitch in degrees, before limits and smoothing.
    virtual engine::Vec2 CalculateRotation();
    virtual void ApplyRotation(engine::Vec2 degrees);
    virtual void RegisterInputActions();
    virtual void RemoveInputActions();

private:
    void ZoomAction(const engine::InputContext& context);

    engine::Ref<engine::Transform> hinge; ///< The pitch pivot that carries the camera. Crouching lowers it.
    engine::Vec2 sensitivity{175.0f};     ///< Degrees per second at full axis value.
    SystemModules::CameraSystems::Look look;
    engine::Vec2 invertRotation; ///< 1 or -1 for each axis. Left at 0, input turns nothing.
    InputHandleType zoomHandleType = InputHandleType::Hold;

    engine::Vec2 input;
    engine::Vec2 addCustomRotationCache;
};

} // namespace TarnwickFPSRuntime
