#pragma once

#include "characters/legacy/LadderClimbLocomotion.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerModules {

/// Takes an `FPCharacterController` onto a ladder and off it. It does nothing by itself: a driver calls `CheckLadder`,
/// moves the body as the locomotion says, and calls `StopClimb` once `IsJumpDown`.
/// @deprecated
class LadderClimbSystem : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LadderClimbSystem>& type);

    /// Starts a climb if the player pushes forward with a ladder just ahead. After a climb, one check must first find
    /// nothing ahead.
    virtual void CheckLadder();
    /// Suspends the controller's movement, and narrows and slows its look.
    virtual void StartClimb(engine::Ref<InteractiveLadder> ladder, engine::Ref<engine::Collider> ladderCollider);
    /// Gives movement and look back.
    virtual void StopClimb();
    /// Whether the climb should end: there is none, jump was pressed, or the ground or the top is reached.
    virtual bool IsJumpDown() const;
    /// Notes that the climber has left the ground, so that touching it again counts for `IsJumpDown`.
    void CheckGroundHandler();
    /// Does nothing during a climb, when the settings are the ladder's.
    virtual void SaveCameraSettings();
    /// Does nothing outside a climb.
    virtual void LoadCameraSettings();
    bool IsClimbing() const { return isClimbing; }

    LadderClimbLocomotion& GetLadderClimbLocomotion() { return ladderClimbLocomotion; }
    void SetLadderClimbLocomotion(const LadderClimbLocomotion& value) { ladderClimbLocomotion = value; }
    float GetLadderCheckRange() const { return ladderCheckRange; }
    void SetLadderCheckRange(float value) { ladderCheckRange = value; }
    float GetLadderCheckRadius() const { return ladderCheckRadius; }
    void SetLadderCheckRadius(float value) { ladderCheckRadius = value; }
    engine::LayerMask GetCullingLayer() const { return cullingLayer; }
    void SetCullingLayer(engine::LayerMask value) { cullingLayer = value; }
    bool GetHideOnLadder() const { return hideOnLadder; }
    void SetHideOnLadder(bool value) { hideOnLadder = value; }
    bool GetGetBackOnStop() const { return getBackOnStop; }
    void SetGetBackOnStop(bool value) { getBackOnStop = value; }
    engine::Vec2 GetCameraSensitivity() const { return cameraSensitivity; }
    void SetCameraSensitivity(engine::Vec2 value) { cameraSensitivity = value; }
    engine::Vec2 GetClampCameraVerticalRotation() const { return clampCameraVerticalRotation; }
    void SetClampCameraVerticalRotation(engine::Vec2 value) { clampCameraVerticalRotation = value; }
    engine::Vec2 GetClampCameraHorizontalRotation() const { return clampCameraHorizontalRotation; }
    void SetClampCameraHorizontalRotation(engine::Vec2 value) { clampCameraHorizontalRotation = value; }
    bool ClampHorizontalRotation() const { return clampHorizontalRotation; }
    void ClampHorizontalRotation(bool value) { clampHorizontalRotation = value; }

protected:
    void OnCreate() override;

    engine::Vec2 storedClampCameraHorizontalRotation; ///< The yaw range of this climb, in world degrees. Not applied.

private:
    void CalculateHorizontalRotation(const InteractiveLadder& ladder);
    void ApplyLocomotion(engine::Ref<InteractiveLadder> ladder, engine::Ref<engine::Collider> ladderCollider);
    void ResetLocomotion();

    LadderClimbLocomotion ladderClimbLocomotion;
    float ladderCheckRange = 0.2f; ///< How far the cast reaches beyond the capsule, in metres.
    float ladderCheckRadius = 0.1f;
    engine::LayerMask cullingLayer = engine::LayerMask::Everything();
    bool hideOnLadder = false;  ///< Stored only.
    bool getBackOnStop = false; ///< Stored only.
    engine::Vec2 cameraSensitivity{10.0f};
    engine::Vec2 clampCameraVerticalRotation{-10.0f, 75.0f};   ///< Degrees; positive looks up.
    engine::Vec2 clampCameraHorizontalRotation{-15.0f, 15.0f}; ///< Degrees to either side of the ladder.
    bool clampHorizontalRotation = false;                      ///< Stored only.

    engine::Ref<FPCharacterController> controller;
    engine::Ref<FPCameraControl> cameraControl;
    bool isClimbing = false;
    bool isRecentlyClimbed = false;
    bool checkGrounded = false;
    engine::Vec2 storedCameraSensitivity;
    engine::Vec2 storedClampCameraVerticalRotation;
    engine::Vec3 storedTargetPosition;
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerModules
