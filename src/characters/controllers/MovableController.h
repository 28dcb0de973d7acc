#pragma once

#include "characters/controllers/PawnController.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

/// The movement step: smooths input, speed and direction, builds a velocity along the ground, adds gravity and hands it
/// to the body. Smoothing comes first, and speed and direction follow the targets of the step before, so a change of
/// input reaches them one step late.
class MovableController : public PawnController, public IControllerKinematic, public IRestorable {
public:
    static void Describe(engine::TypeBuilder<MovableController>& type);

    /// After each step that left the body with a velocity; the argument is the movement vector.
    engine::Event<engine::Vec3> OnMoveCallback;
    /// The kinematic switch has changed, to that value.
    engine::Event<bool> OnKinematicCallback;

    /// A kinematic controller does not move its body.
    void IsKinematic(bool value) final;
    bool IsKinematic() const final { return isKinematic; }
    /// Drops all speed, smoothed or not.
    void Restore() override;

    /// Whether it follows input on the ground, with no wall ahead.
    virtual bool IsMoving() const;
    bool HasWallObstacle() const { return hasWallObstacle; }
    /// The speed that the last step aimed for, unsmoothed.
    float GetSpeed() const { return speed; }
    /// Where the last step wished to go; shorter than 1 on slopes.
    engine::Vec3 GetMovementDirection() const { return direction; }
    /// The velocity last handed to the body, gravity included.
    engine::Vec3 GetMovementVector() const { return movementVector; }
    virtual UpdateMode GetUpdateMode() const = 0;
    /// The world's gravity, not normalised.
    virtual engine::Vec3 GetGravityDirection() const;
    virtual engine::Vec3 GetForwardDirection() const { return GetTransform().Forward(); }
    virtual engine::Vec3 GetRightDirection() const { return GetTransform().Right(); }

    float GetWalkSpeed() const { return walkSpeed; }
    void SetWalkSpeed(float value) { walkSpeed = value; }
    engine::LayerMask GetWallCullingLayer() const { return wallCullingLayer; }
    void SetWallCullingLayer(engine::LayerMask value) { wallCullingLayer = value; }
    float GetWallCheckRange() const { return wallCheckRange; }
    void SetWallCheckRange(float value) { wallCheckRange = value; }
    float GetWallCheckRadius() const { return wallCheckRadius; }
    void SetWallCheckRadius(float value) { wallCheckRadius = value; }
    float GetGravityMultiplier() const { return gravityMultiplier; }
    void SetGravityMultiplier(float value) { gravityMultiplier = value; }
    float GetStickGroundForce() const { return stickGroundForce; }
    void SetStickGroundForce(float value) { stickGroundForce = value; }

    bool SmoothControlInput() const { return smoothControlInput; }
    void SmoothControlInput(bool value) { smoothControlInput = value; }
    float GetSmoothControlInputValue() const { return smoothControlInputValue; }
    void SetSmoothControlInputValue(float value) { smoothControlInputValue = value; }
    bool SmoothVelocity() const { return smoothVelocity; }
    void SmoothVelocity(bool value) { smoothVelocity = value; }
    float GetSmoothVelocityValue() const { return smoothVelocityValue; }
    void SetSmoothVelocityValue(float value) { smoothVelocityValue = value; }
    bool SmoothSpeed() const { return smoothSpeed; }
    void SmoothSpeed(bool value) { smoothSpeed = value; }
    float GetSmoothSpeedValue() const { return smoothSpeedValue; }
    void SetSmoothSpeedValue(float value) { smoothSpeedValue = value; }
    bool SmoothFinalDirection() const { return smoothDirection; }
    void SmoothFinalDirection(bool value) { smoothDirection = value; }
    float GetSmoothFinalDirectionValue() const { return smoothDirectionValue; }
    void SetSmoothFinalDirectionValue(float value) { smoothDirectionValue = value; }
    bool SmoothInputMagnitude() const { return smoothInputMagnitude; }
    void SmoothInputMagnitude(bool value) { smoothInputMagnitude = value; }
    float GetSmoothInputMagnitudeValue() const { return smoothInputMagnitudeValue; }
    void SetSmoothInputMagnitudeValue(float value) { smoothInputMagnitudeValue = value; }

protected:
    void OnUpdate() override;
    void OnPhysicsStep() override;

    // The parts of the movement step, in their order.
    virtual void SmoothingInput(engine::Vec2& value, float rate);
    virtual void SmoothingSpeed(float& value, float rate);
    virtual void SmoothingDirection(engine::Vec3& value, float rate);
    virtual void SmoothingInputMagnitude(float& value, float rate);
    virtual float CalculateSpeed() const;
    virtual engine::Vec3 CalculateDirection(engine::Vec2 controlInput) const;
    virtual engine::Vec3 CalculateMovement(engine::Vec3 heading, float pace, float inputMagnitude) const;
    virtual void ApplyGravity(engine::Vec3& movement);
    virtual void Move(engine::Vec3 velocity) = 0;

    /// Whether the step treats the body as standing on the ground.
    virtual bool MovesOnGround() const { return IsGrounded(); }

private:
    void ApplyMovement();
    void ApplySmoothing();
    bool CheckWallObstacle(engine::Vec3 origin) const;

    float walkSpeed = 8.0f; ///< Metres per second.
    engine::LayerMask wallCullingLayer{1};
    float wallCheckRange = 0.1f; ///< The wall probe is a ray from the body's origin, as long as these two together.
    float wallCheckRadius = 0.1f;
    float gravityMultiplier = 2.25f;
    float stickGroundForce = 0.75f; ///< Downward speed while on the ground, in metres per second.

    // Each smoothing has a switch and a rate per second.
    bool smoothControlInput = true;
    float smoothControlInputValue = 25.0f;
    bool smoothVelocity = true; ///< Stored only: no step reads it or its rate.
    float smoothVelocityValue = 20.0f;
    bool smoothSpeed = true;
    float smoothSpeedValue = 20.0f;
    bool smoothDirection = true;
    float smoothDirectionValue = 35.0f;
    bool smoothInputMagnitude = true;
    float smoothInputMagnitudeValue = 10.0f;

    bool isKinematic = false;
    bool hasWallObstacle = false;
    bool holdsStickForce = false; ///< Whether the movement vector has the stick force in it.
    float speed = 0.0f;
    float smoothedSpeed = 0.0f;
    float smoothedInputMagnitude = 0.0f;
    engine::Vec2 smoothedControlInput;
    engine::Vec3 direction;
    engine::Vec3 smoothedDirection;
    engine::Vec3 movementVector;
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
