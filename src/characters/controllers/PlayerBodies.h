#pragma once

#include "characters/controllers/PlayerController.h"

// The two controllers that can be placed on a player. Each needs its physics components on the same object.

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

/// Drives a `CharacterBody` once a frame, and nudges the loose things that it walks into.
class PlayerCharacterController final : public PlayerController, public engine::ContactListener {
public:
    static void Describe(engine::TypeBuilder<PlayerCharacterController>& type);

    engine::Vec3 GetVelocity() const override { return characterController->Velocity(); }
    UpdateMode GetUpdateMode() const override { return UpdateMode::Frame; }
    BodyBounds CopyBounds() const override { return BodyBounds::Of(*characterController); }
    engine::Ref<engine::CharacterBody> GetCharacterController() const { return characterController; }

private:
    void OnCreate() override;
    void OnCharacterHit(const engine::Hit& hit) override;
    void Move(engine::Vec3 velocity) override;
    void EditBounds(const BodyBounds& bounds) override { bounds.ApplyTo(*characterController); }

    bool autoSetupCenter = true; ///< Puts the feet at the object's origin, whatever centre the body was given.

    engine::Ref<engine::CharacterBody> characterController;
    engine::CollisionFlags collisionFlags = engine::CollisionFlags::None; ///< Of the last finished move.
};

/// Drives a `RigidBody` with a `CapsuleCollider`, by setting its velocity in each physics step.
class PlayerRigidbodyController : public PlayerController {
public:
    static void Describe(engine::TypeBuilder<PlayerRigidbodyController>& type);

    engine::Vec3 GetVelocity() const override { return rigidbody->Velocity(); }
    UpdateMode GetUpdateMode() const override { return UpdateMode::PhysicsStep; }
    BodyBounds CopyBounds() const override { return BodyBounds::Of(*capsuleCollider); }
    engine::Ref<engine::RigidBody> GetRigidbody() const { return rigidbody; }
    engine::Ref<engine::CapsuleCollider> GetCapsuleCollider() const { return capsuleCollider; }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void Move(engine::Vec3 velocity) override { rigidbody->SetVelocity(velocity); }
    void EditBounds(const BodyBounds& bounds) override { bounds.ApplyTo(*capsuleCollider); }

    /// Gives the capsule the material for standing, moving or flying, after each physics step.
    virtual void UpdatePhysicMaterial();
    // Each makes one of those materials, once, at creation.
    virtual engine::PhysicMaterial CopyIdlePhysicMaterial() const { return FootingMaterials::ForStanding(); }
    virtual engine::PhysicMaterial CopyMovePhysicMaterial() const { return FootingMaterials::ForWalking(); }
    virtual engine::PhysicMaterial CopyAirPhysicMaterial() const { return FootingMaterials::ForFlying(); }

private:
    engine::Ref<engine::RigidBody> rigidbody;
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    FootingMaterials materials;
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
