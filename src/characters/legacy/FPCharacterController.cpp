/*
 * Carries the movement vector of the shared first-person logic to a `CharacterBody`. Physics steps
 * refresh what is known of ground, wall and roof, and frames use those results to steer, apply
 * gravity and move. Two notions of ground are in play: the body's own contact decides steering and
 * gravity, while the sphere cast sets `isGrounded` and supplies the slope normal.
 */
#include "characters/legacy/FPCharacterController.h"

#include "engine/physics/Physics.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules::ControllerModules {

void FPCharacterController::Describe(TypeBuilder<FPCharacterController>& type) {
    // Requiring the body lets `OnCreate` fetch it from the same object without a check.
    type.Base<FPController>()
        .With(ComponentMenuAttribute(
            "Tarnwick FPS Engine/System Modules/Controller/Deprecated/Character Controller/First Person Controller"))
        .Requires<CharacterBody>()
        .Field("stickToGroundForce", &FPCharacterController::stickToGroundForce)
        .Field("groundCheckRange", &FPCharacterController::groundCheckRange);
}

void FPCharacterController::SetEnabled(bool enabled) {
    FPController::SetEnabled(enabled);
    // Needs the body that `OnCreate` finds, so it must not be called earlier.
    characterController->SetEnabled(enabled);
}

void FPCharacterController::SetLocomotionType(LocomotionType value) {
    FPController::SetLocomotionType(value);
    characterController->SetEnabled(value == LocomotionType::Movement);
}

void FPCharacterController::OnCreate() {
    FPController::OnCreate();
    characterController = GetComponent<CharacterBody>();
}

void FPCharacterController::OnStart() {
    GetCameraControl()->Initialize(this);
    FPController::OnStart();
    // The ground cast starts at the capsule's centre, so its range must include the way down from
    // there: a centre at 1.0 and a range of 0.1 give 1.1. The base start has to come first,
    // because it sets that centre.
    finalGroundedCheckRange = groundCheckRange + characterController->Center().y;
    // Otherwise colliders on the player's layer could count as ground, wall or roof.
    ExcludePlayerLayer();
}

void FPCharacterController::OnPhysicsStep() {
    CheckGrounded();
    CheckWallObstacle();
    CheckRoofObstacle();
}

void FPCharacterController::OnCharacterHit(const Hit& hit) {
    ControllerSystems::PushTouchedBody(hit, GetVelocity(), collisionFlags);
}

Vec3 FPCharacterController::Crown() const {
    return GetTransform().Position() + Axis::Up * StandingHeight();
}

void FPCharacterController::UpdateMovement() {
    FPController::UpdateMovement();
    ApplyMovement(moveVector);
}

void FPCharacterController::CheckGrounded() {
    const Ray down{GetTransform().Position() + characterController->Center(), -GetTransform().Up()};
    // The whole hit is kept, not just the yes or no, because movement is projected onto the plane
    // of its normal.
    groundHitInfo = Physics::CastSphere(down, GetGroundCheckRadius(), finalGroundedCheckRange, GetGroundCullingLayer());
    isGrounded = static_cast<bool>(groundHitInfo);
}

void FPCharacterController::ApplyGravity() {
    if (characterController->IsGrounded()) {
        // Replaces the vertical speed, so that no fall speed builds up while standing. The slight
        // downward push keeps the body in contact with the floor.
        moveVector.y = -stickToGroundForce;
    } else if (HasRoofObstacle()) {
        // Under a roof gravity does not act at all, so a slanted one does not push the body sideways either.
        moveVector.y = ROOF_BREAK_FORCE;
    } else {
        Fall();
    }
    // Must come last: the branches above write the vertical speed and would wipe out the jump.
    JumpHandler();
}

void FPCharacterController::ApplyMovement(Vec3 velocity) {
    // `Move` takes a distance, not a speed: 5 m/s over 0.02 s is 0.1 m. It runs before the event
    // so that listeners get the velocity that results from it.
    collisionFlags = characterController->Move(velocity * Time::Delta());
    RaiseMove();
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerModules
