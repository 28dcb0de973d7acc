#pragma once

#include "characters/legacy/FPController.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerModules {

/// Moves a `CharacterBody` once a frame, and nudges the loose things that it walks into. It reads no movement axes:
/// its input is the constant (2, 2), so it always heads forward and to the right.
/// @deprecated Use Player Controller implementation instead.
class FPCharacterController : public FPController, public engine::ContactListener {
public:
    static void Describe(engine::TypeBuilder<FPCharacterController>& type);

    FPCharacterController() : FPController(0.1f) {}

    engine::Vec3 GetVelocity() const final { return characterController->Velocity(); }
    /// Switches the body too.
    void SetEnabled(bool enabled) final;
    /// The body is enabled only for `Movement`.
    void SetLocomotionType(LocomotionType value) final;

    engine::Ref<engine::CharacterBody> GetCharacterController() const { return characterController; }
    void SetCharacterController(engine::Ref<engine::CharacterBody> value) { characterController = value; }
    float GetStickToGroundForce() const { return stickToGroundForce; }
    void SetStickToGroundForce(float value) { stickToGroundForce = value; }
    float GetGroundCheckRange() const { return groundCheckRange; }
    void SetGroundCheckRange(float value) { groundCheckRange = value; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnCharacterHit(const engine::Hit& hit) override;

    engine::CapsuleCollider& Capsule() const override { return *characterController; }
    float FootClearance() const override { return characterController->SkinWidth(); }
    engine::Vec3 Crown() const override;
    void ReadInput() override { inputVector = {2.0f, 2.0f}; }
    void UpdateMovement() override;
    void CalculateMoveVector() override { Steer(characterController->IsGrounded()); }
    void CheckGrounded() override;
    void ApplyGravity() override;
    void ApplyMovement(engine::Vec3 velocity) override;

private:
    float stickToGroundForce = 0.75f; ///< Downward speed while on the ground, in metres per second.
    float groundCheckRange = 0.1f;    ///< How far the ground cast goes below the feet. Read once, at the start.

    engine::Ref<engine::CharacterBody> characterController;
    float finalGroundedCheckRange = 0.0f;
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerModules
