/*
 * Turns the control input into a velocity and hands it to the derived class's Move, once per frame
 * or per physics step as GetUpdateMode says. Each step smooths the input and the targets left by
 * the step before, sets new targets, and builds the movement vector from the smoothed values
 * before gravity is added. The vector survives between steps, because flight and contact with a
 * wall continue from it. The wall flag is renewed in physics steps in both modes, so a frame step
 * works with the latest answer.
 */
#include "characters/controllers/MovableController.h"

#include "characters/controllers/Transitions.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {
namespace {

/// How fast the horizontal movement follows the wished one in the air, per second.
constexpr float AirSteeringRate = 1.0f;
constexpr float AirCoastingRate = 0.01f;

} // namespace

void MovableController::Describe(TypeBuilder<MovableController>& type) {
    type.Base<PawnController>()
        .Field("walkSpeed", &MovableController::walkSpeed)
        .Field("wallCullingLayer", &MovableController::wallCullingLayer)
        .Field("wallCheckRange", &MovableController::wallCheckRange)
        .Field("wallCheckRadius", &MovableController::wallCheckRadius)
        .Field("gravityMultiplier", &MovableController::gravityMultiplier)
        .Field("stickGroundForce", &MovableController::stickGroundForce)
        .Field("smoothControlInput", &MovableController::smoothControlInput)
        .Field("smoothControlInputValue", &MovableController::smoothControlInputValue)
        .Field("smoothVelocity", &MovableController::smoothVelocity)
        .Field("smoothVelocityValue", &MovableController::smoothVelocityValue)
        .Field("smoothSpeed", &MovableController::smoothSpeed)
        .Field("smoothSpeedValue", &MovableController::smoothSpeedValue)
        .Field("smoothDirection", &MovableController::smoothDirection)
        .Field("smoothDirectionValue", &MovableController::smoothDirectionValue)
        .Field("smoothInputMagnitude", &MovableController::smoothInputMagnitude)
        .Field("smoothInputMagnitudeValue", &MovableController::smoothInputMagnitudeValue)
        .Method("IsKinematic", static_cast<void (MovableController::*)(bool)>(&MovableController::IsKinematic))
        .Method("Restore", &MovableController::Restore)
        .Event("OnMoveCallback", &MovableController::OnMoveCallback)
        .Event("OnKinematicCallback", &MovableController::OnKinematicCallback);
}

void MovableController::IsKinematic(bool value) {
    // The flag has already changed when the event is raised, and setting the same value again
    // raises nothing.
    if (std::exchange(isKinematic, value) != value) {
        OnKinematicCallback.Raise(value);
    }
}

void MovableController::Restore() {
    speed = smoothedSpeed = smoothedInputMagnitude = 0.0f;
    direction = smoothedDirection = movementVector = Vec3();
    smoothedControlInput = Vec2();
    // The emptied vector has no stick force in it; with the flag left set, a step against a wall
    // would leave the force out.
    holdsStickForce = false;
}

bool MovableController::IsMoving() const {
    return !isKinematic && !hasWallObstacle && IsGrounded() && HasInput();
}

Vec3 MovableController::GetGravityDirection() const {
    return Physics::Gravity();
}

void MovableController::OnUpdate() {
    PawnController::OnUpdate();
    if (!isKinematic && GetUpdateMode() == UpdateMode::Frame) {
        ApplyMovement();
    }
}

void MovableController::OnPhysicsStep() {
    PawnController::OnPhysicsStep();
    // Probed before the movement, along the direction of the last step, and for a kinematic
    // controller too.
    hasWallObstacle = CheckWallObstacle(GetTransform().Position());
    if (!isKinematic && GetUpdateMode() == UpdateMode::PhysicsStep) {
        ApplyMovement();
    }
}

void MovableController::ApplyMovement() {
    ApplySmoothing();
    speed = CalculateSpeed();
    direction = CalculateDirection(smoothedControlInput);
    movementVector = CalculateMovement(smoothedDirection, smoothedSpeed, smoothedInputMagnitude);
    ApplyGravity(movementVector);
    Move(movementVector);
    if (!IsZero(GetVelocity())) {
        OnMoveCallback.Raise(movementVector);
    }
}

void MovableController::ApplySmoothing() {
    if (smoothControlInput) {
        SmoothingInput(smoothedControlInput, smoothControlInputValue);
    } else {
        smoothedControlInput = Normalized(GetControlInput());
    }
    if (smoothSpeed) {
        SmoothingSpeed(smoothedSpeed, smoothSpeedValue);
    } else {
        smoothedSpeed = speed;
    }
    if (smoothDirection) {
        SmoothingDirection(smoothedDirection, smoothDirectionValue);
    } else {
        smoothedDirection = direction;
    }
    if (smoothInputMagnitude) {
        SmoothingInputMagnitude(smoothedInputMagnitude, smoothInputMagnitudeValue);
    } else {
        // The length is 1 with input and 0 without, so a half-tilted stick asks for the same pace
        // as a full one.
        smoothedInputMagnitude = Length(Normalized(GetControlInput()));
    }
}

void MovableController::SmoothingInput(Vec2& value, float rate) {
    // At the default rate of 25 and a step of 0.02 s, each step covers 25 * 0.02 = half of the
    // remaining gap: 0, 0.5, 0.75 toward 1.
    Approach(value, Normalized(GetControlInput()), rate);
}

void MovableController::SmoothingSpeed(float& value, float rate) {
    Approach(value, speed, rate);
}

void MovableController::SmoothingDirection(Vec3& value, float rate) {
    Approach(value, direction, rate);
}

void MovableController::SmoothingInputMagnitude(float& value, float rate) {
    Approach(value, Length(Normalized(GetControlInput())), rate);
}

float MovableController::CalculateSpeed() const {
    return HasInput() ? walkSpeed : 0.0f;
}

Vec3 MovableController::CalculateDirection(Vec2 controlInput) const {
    return FlattenSlopes(GetForwardDirection() * controlInput.y + GetRightDirection() * controlInput.x);
}

Vec3 MovableController::CalculateMovement(Vec3 heading, float pace, float inputMagnitude) const {
    const Vec3 wished = heading * pace * inputMagnitude;
    if (MovesOnGround()) {
        // Against a wall the last vector is repeated, and new input does not change it until the
        // probe is clear.
        return hasWallObstacle ? movementVector : wished;
    }
    Vec3 movement = movementVector;
    // The target keeps the present vertical speed, so falling is left to gravity alone. In a step
    // of 0.02 s, input closes 2% of the horizontal gap; without input it is 0.02%, which keeps
    // nearly all momentum.
    Approach(movement, Vec3(wished.x, movement.y, wished.z), HasInput() ? AirSteeringRate : AirCoastingRate);
    return movement;
}

void MovableController::ApplyGravity(Vec3& movement) {
    if (!MovesOnGround()) {
        // Gravity adds up over the steps: 10 m/s² at the default multiplier gives 10 * 2.25 * 0.02
        // = 0.45 m/s more in each step of 0.02 s.
        movement += GetGravityDirection() * gravityMultiplier * Time::Delta();
        holdsStickForce = false;
        return;
    }
    // Against a wall the vector is that of the step before, which may have the force in it already.
    if (stickGroundForce > 0.0f && !(hasWallObstacle && holdsStickForce)) {
        // Normalised, so the added speed does not depend on the strength of gravity. It does not
        // pile up on open ground, where each step builds the vector anew.
        movement += Normalized(GetGravityDirection()) * stickGroundForce;
        holdsStickForce = true;
    }
}

bool MovableController::CheckWallObstacle(Vec3 origin) const {
    const float range = wallCheckRange + wallCheckRadius;
    // Without a direction, as after Restore, there is nothing to probe along and no wall is
    // reported. The default ray is 0.1 + 0.1 = 0.2 long.
    return !IsZero(direction) && Physics::CastRay({origin, direction}, range, wallCullingLayer, Triggers::Ignore);
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
