#include "characters/controllers/PlayerBodies.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

void PlayerCharacterController::Describe(TypeBuilder<PlayerCharacterController>& type) {
    type.Base<PlayerController>().Field("autoSetupCenter", &PlayerCharacterController::autoSetupCenter);
}

void PlayerCharacterController::OnCreate() {
    characterController = GetComponent<CharacterBody>();
    if (autoSetupCenter) {
        StandOnOrigin(*characterController);
    }
}

void PlayerCharacterController::OnCharacterHit(const Hit& hit) {
    PushTouchedBody(hit, GetVelocity(), collisionFlags);
}

void PlayerCharacterController::Move(Vec3 velocity) {
    collisionFlags = characterController->Move(velocity * Time::Delta());
}

void PlayerRigidbodyController::OnCreate() {
    rigidbody = GetComponent<RigidBody>();
    capsuleCollider = GetComponent<CapsuleCollider>();
    materials = {CopyIdlePhysicMaterial(), CopyMovePhysicMaterial(), CopyAirPhysicMaterial()};
}

void PlayerRigidbodyController::OnPhysicsStep() {
    PlayerController::OnPhysicsStep();
    UpdatePhysicMaterial();
}

void PlayerRigidbodyController::UpdatePhysicMaterial() {
    capsuleCollider->SetMaterial(materials.For(IsGrounded(), HasInput()));
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
