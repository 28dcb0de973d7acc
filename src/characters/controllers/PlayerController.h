/*
 * Ties the button wishes, the camera and the gait settings together behind the interfaces through
 * which other systems ask about the player. The movement step calls CalculateSpeed and
 * SmoothingSpeed, which both consult the gait; at the end of an update CalculateState stores a
 * state that the getters return until the next one. Speed settings pass straight through to the
 * gait, so a change counts from the next calculation.
 */
#pragma once

#include "characters/cameras/IPlayerCamera.h"
#include "characters/controllers/ActorController.h"
#include "characters/controllers/Gait.h"
#include "core/contracts/IPlayerStats.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

/// The player's controller as weapons, crosshairs and camera effects see it: it picks the speed, and publishes what the
/// player is doing once a frame.
class PlayerController : public ActorController,
                         public IPlayerState,
                         public CameraSystems::IPlayerCamera,
                         public CoreModules::IPlayerStats {
public:
    using DefaultSpeed = Gait::DefaultSpeed;
    using AccelerationDirection = Gait::AccelerationDirection;

    static void Describe(engine::TypeBuilder<PlayerController>& type);

    ControllerState GetState() const final { return controllerState; }
    // Needs the exact value, so a state with one more flag set does not match; HasState is the
    // test for an overlap.
    bool CompareState(ControllerState state) const final { return controllerState == state; }
    bool HasState(ControllerState state) const final { return HasAny(controllerState, state); }
    CoreModules::PlayerStats GetPlayerStats() const final;

    engine::Ref<CameraSystems::PlayerCamera> GetPlayerCamera() const final { return playerCamera; }
    // GetStance and CanAccelerate use the camera directly, so it must not be null while the
    // controller updates.
    void SetPlayerCamera(engine::Ref<CameraSystems::PlayerCamera> value) { playerCamera = value; }

    /// Ends a sprint until its button is pressed again.
    void BreakSprint() { isSprint = false; }
    /// Whether the sprint button would take effect now.
    virtual bool CanAccelerate() const;
    // Judges the raw input, before smoothing, and is just one of the conditions in CanAccelerate.
    bool CheckAccelerationDirection() const { return gait.AllowsDirection(GetControlInput()); }

    DefaultSpeed GetMovementType() const { return gait.defaultSpeed; }
    // Stored as given, with no clamping here or in the setters below.
    void SetMovementType(DefaultSpeed value) { gait.defaultSpeed = value; }
    float GetRunSpeed() const { return gait.runSpeed; }
    void SetRunSpeed(float value) { gait.runSpeed = value; }
    float GetSprintSpeed() const { return gait.sprintSpeed; }
    void SetSprintSpeed(float value) { gait.sprintSpeed = value; }
    float GetCrouchSpeed() const { return gait.crouchSpeed; }
    void SetCrouchSpeed(float value) { gait.crouchSpeed = value; }
    float GetZoomSpeed() const { return gait.zoomSpeed; }
    void SetZoomSpeed(float value) { gait.zoomSpeed = value; }
    float GetCrouchZoomSpeed() const { return gait.crouchZoomSpeed; }
    void SetCrouchZoomSpeed(float value) { gait.crouchZoomSpeed = value; }
    float GetBackwardSpeedPercent() const { return gait.backwardSpeedPercent; }
    void SetBackwardSpeedPercent(float value) { gait.backwardSpeedPercent = value; }
    float GetSideSpeedPercent() const { return gait.sideSpeedPercent; }
    void SetSideSpeedPercent(float value) { gait.sideSpeedPercent = value; }
    float GetRunVelocityThreshold() const { return gait.runVelocityThreshold; }
    void SetRunVelocityThreshold(float value) { gait.runVelocityThreshold = value; }
    float GetSprintVelocityThreshold() const { return gait.sprintVelocityThreshold; }
    void SetSprintVelocityThreshold(float value) { gait.sprintVelocityThreshold = value; }
    AccelerationDirection GetAccelerationDirection() const { return gait.accelerationDirection; }
    void SetAccelerationDirection(AccelerationDirection value) { gait.accelerationDirection = value; }
    const engine::Curve& GetAccelerationCurve() const { return gait.accelerationCurve; }
    // Taken by value and moved in, so a temporary curve need not be copied.
    void SetAccelerationCurve(engine::Curve value) { gait.accelerationCurve = std::move(value); }

protected:
    void OnUpdate() override;

    // The stance is gathered anew in each call, so a change of button, crouch or zoom counts at
    // once for the target; smoothing, where switched on, then spreads it over later steps.
    float CalculateSpeed() const override { return gait.TargetSpeed(GetStance()); }
    void SmoothingSpeed(float& value, float rate) override;
    void RegisterInputActions() override;
    void RemoveInputActions() override;
    // Passes the speed that the movement aims for, not the body's velocity.
    virtual void CalculateState() { controllerState = gait.StateAt(GetSpeed(), GetStance()); }

private:
    Stance GetStance() const;
    void OnSprintAction(const engine::InputContext& input);
    void OnLightWalkAction(const engine::InputContext& input);

    engine::Ref<CameraSystems::PlayerCamera> playerCamera; ///< Must be set.
    Gait gait;

    // The wish alone: it stays true while zoom or direction forbids a sprint, which can then
    // resume without a new press.
    bool isSprint = false;
    bool isLightWalk = false;
    // Between updates this may lag behind the buttons, whose flags change as soon as their
    // handlers run.
    ControllerState controllerState = ControllerState::Idle;
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
