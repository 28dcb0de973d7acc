/*
 * Works out a velocity frame by frame and hands it to a rigid body in the physics step. The ground
 * cast decides in each frame whether the body is grounded, which picks its physic material and
 * whether the shared move vector gets the stick force or falls. Two flags carry a jump from frames
 * to physics: one keeps the body airborne while the cast still hits, the other keeps the jump
 * reported until a step has run.
 */
#include "characters/legacy/FPRigidbodyController.h"

#include "core/input/InputReceiver.h"
#include "engine/physics/Physics.h"
#include "engine/types/MenuAttributes.h"
#include "game_events/PlayerBridge.h"

using namespace engine;
using Gravelhorn::Scripts::PlayerBridge;
using TarnwickFPSRuntime::CoreModules::InputReceiver;

namespace TarnwickFPSRuntime::SystemModules::ControllerModules {
namespace {

/// Seconds.
constexpr float LongestTakeOff = 1.0f;

} // namespace

void FPRigidbodyController::Describe(TypeBuilder<FPRigidbodyController>& type) {
    type.Base<FPController>()
        .With(ComponentMenuAttribute(
            "Tarnwick FPS Engine/System Modules/Controller/Deprecated/Rigidbody Controller/First Person Controller"))
        .Requires<CapsuleCollider>()
        .Requires<RigidBody>()
        .Field("groundCheckRatio", &FPRigidbodyController::groundCheckRatio)
        .Field("groundStickForce", &FPRigidbodyController::groundStickForce);
}

void FPRigidbodyController::SetLocomotionType(LocomotionType value) {
    FPController::SetLocomotionType(value);
    // The base call drops the move vector and the stick force with it, so the next grounded frame
    // has to add it again.
    holdsStickForce = false;
    rigidbody->SetKinematic(value != LocomotionType::Movement);
}

void FPRigidbodyController::OnCreate() {
    FPController::OnCreate();
    // `SetLocomotionType` and `GetVelocity` use these refs without a null check, so creation must
    // come first.
    rigidbody = GetComponent<RigidBody>();
    capsuleCollider = GetComponent<CapsuleCollider>();
    materials.movePhysicMaterial.SetName("FrictionPhysics");
    materials.idlePhysicMaterial.SetName("MaxFrictionPhysics");
    materials.airPhysicMaterial.SetName("SlippyPhysics");
    ExcludePlayerLayer();
}

void FPRigidbodyController::OnPhysicsStep() {
    if (GetLocomotionType() == LocomotionType::Movement) {
        ApplyMovement(moveVector);
    }
    CheckWallObstacle();
    CheckRoofObstacle();
    ResetPerformedActionInFixedUpdate();
}

void FPRigidbodyController::OnDisable() {
    // Deactivation ends the routine that would release the take-off.
    breakGroundedJump.Stop();
    isGroundedJumped = false;
    FPController::OnDisable();
}

Vec3 FPRigidbodyController::Crown() const {
    // The centre's height stands for half the capsule's: a centre at 1 puts the crown at 2, given
    // feet at the origin.
    return WorldCenter() + GetTransform().Up() * capsuleCollider->Center().y;
}

void FPRigidbodyController::ReadInput() {
    inputVector.x = InputReceiver::MovementHorizontalAction()->ReadValue();
    inputVector.y = *PlayerBridge::CanAutoMove ? 1.0f : InputReceiver::MovementVerticalAction()->ReadValue();
}

void FPRigidbodyController::CalculateMoveVector() {
    if (Steer(isGrounded) || !isGrounded) {
        holdsStickForce = false;
    }
}

void FPRigidbodyController::CheckGrounded() {
    // With a centre at 1 and a radius of 0.3, the range is 1 - 0.3 * 0.87 = 0.739, and a 0.3
    // sphere reaches 0.039 below the feet.
    const float range = capsuleCollider->Center().y - capsuleCollider->Radius() * groundCheckRatio;
    const Ray down{WorldCenter(), -GetTransform().Up()};
    groundHitInfo = Physics::CastSphere(down, GetGroundCheckRadius(), range, GetGroundCullingLayer());
    actualGrounded = static_cast<bool>(groundHitInfo);
    // The first miss ends the take-off, so the next hit counts as a landing.
    isGroundedJumped = isGroundedJumped && actualGrounded;
    isGrounded = actualGrounded && !isGroundedJumped;
    capsuleCollider->SetMaterial(materials.For(isGrounded, HasInput()));
}

void FPRigidbodyController::ApplyGravity() {
    if (!isGrounded) {
        Fall();
    } else if (!std::exchange(holdsStickForce, true)) {
        // Added once per fresh vector. A wall ahead keeps the old one, where ten frames of 1.1
        // would pile up to 11.
        moveVector -= GetTransform().Up() * groundStickForce;
    }
    if (pendingJump) {
        // Read the request before `JumpHandler` forgets it.
        isGroundedJumped = jumpAwaitsPhysics = true;
        breakGroundedJump.Start(&FPRigidbodyController::BreakGroundedJump, true);
        JumpHandler();
    }
}

void FPRigidbodyController::ApplyMovement(Vec3 velocity) {
    rigidbody->SetVelocity(velocity);
    RaiseMove();
}

void FPRigidbodyController::ResetPerformedActionInFixedUpdate() {
    jumpAwaitsPhysics = false;
    // A request waits for the next frame, unless that frame will not move the body.
    if (GetLocomotionType() != LocomotionType::Movement) {
        pendingJump.reset();
    }
}

Routine FPRigidbodyController::BreakGroundedJump() {
    co_yield WaitSeconds{LongestTakeOff};
    // After a miss, `CheckGrounded` clears the flag by itself.
    if (actualGrounded) {
        isGroundedJumped = false;
    }
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerModules
