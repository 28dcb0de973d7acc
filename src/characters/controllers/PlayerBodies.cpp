/*
 * Connects the shared player movement to two kinds of body, one moved by a displacement each frame
 * and one given a velocity in each physics step. OnCreate has to fetch the components first, since
 * the velocity, bounds and movement methods use them directly.
 */
#include "characters/controllers/PlayerBodies.h"

#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

void PlayerCharacterController::Describe(TypeBuilder<PlayerCharacterController>& type) {
    type.Base<PlayerController>()
        .With(ComponentMenuAttribute(
            "Tarnwick FPS Engine/System Modules/Controller/Character Controller/First Person Controller"))
        .Field("autoSetupCenter", &PlayerCharacterController::autoSetupCenter);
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
    // The body takes a displacement: 8 m/s over 0.02 s is 0.16 m. The flags are stored when the
    // move returns, so a hit reported during it is handled with those of the move before.
    collisionFlags = characterController->Move(velocity * Time::Delta());
}

void PlayerRigidbodyController::Describe(TypeBuilder<PlayerRigidbodyController>& type) {
    type.Base<PlayerController>().With(ComponentMenuAttribute(
        "Tarnwick FPS Engine/System Modules/Controller/Rigidbody Controller/First Person Controller"));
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
    // Asks for input rather than velocity, so a body that slides without input does not count as
    // moving.
    capsuleCollider->SetMaterial(materials.For(IsGrounded(), HasInput()));
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
