#pragma once

#include "characters/legacy/FPController.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerModules {

/// Drives a `RigidBody` with a `CapsuleCollider`: frames work out a velocity, and each physics step sets it. While the
/// player bridge walks by itself, the forward axis counts as 1.
/// @deprecated Use Player Controller implementation instead.
class FPRigidbodyController : public FPController {
public:
    static void Describe(engine::TypeBuilder<FPRigidbodyController>& type);

    FPRigidbodyController() : FPController(0.3f) {}

    engine::Vec3 GetVelocity() const final { return rigidbody->Velocity(); }
    bool IsJumped() const final { return FPController::IsJumped() || jumpAwaitsPhysics; }
    /// The body is kinematic for anything but `Movement`.
    void SetLocomotionType(LocomotionType value) final;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    engine::CapsuleCollider& Capsule() const override { return *capsuleCollider; }
    engine::Vec3 Crown() const override;
    void ReadInput() override;
    void Sense() override { CheckGrounded(); }
    void CalculateMoveVector() override;
    void CheckGrounded() override;
    void ApplyGravity() override;
    void ApplyMovement(engine::Vec3 velocity) override;
    virtual void ResetPerformedActionInFixedUpdate();

private:
    /// Lets a body whose jump never cleared the ground count as grounded again.
    engine::Routine BreakGroundedJump();

    float groundCheckRatio = 0.87f; ///< The ground cast ends this share of the capsule's radius above the feet.
    float groundStickForce = 1.1f;  ///< Downward speed added while on the ground, in metres per second.

    engine::Ref<engine::RigidBody> rigidbody;
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    ControllerSystems::FootingMaterials materials;
    CoreModules::CoroutineObject<> breakGroundedJump{this};
    bool actualGrounded = false;    ///< Whether the last ground cast hit.
    bool isGroundedJumped = false;  ///< Taking off: airborne, although the cast may still hit.
    bool jumpAwaitsPhysics = false; ///< A jump is in the move vector, and not yet in the body.
    bool holdsStickForce = false;   ///< Whether the move vector has the stick force in it.
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerModules
