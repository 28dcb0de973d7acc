#pragma once

#include "engine/physics/CharacterBody.h"

// What controllers do alike with their physics objects.

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

/// The size of a body's capsule.
struct BodyBounds {
    engine::Vec3 center; ///< In the body's own space.
    float height = 0.0f;

    static BodyBounds Of(const engine::CapsuleCollider& capsule) { return {capsule.Center(), capsule.Height()}; }
    void ApplyTo(engine::CapsuleCollider& capsule) const;
    /// Goes that share of the way, 0..1.
    void BlendToward(const BodyBounds& target, float share);
};

/// A crouch's normalised time one frame later. One without a positive duration takes a hundredth of a second.
float AdvanceCrouch(float time, float duration);

/// Places the capsule so that it rests a skin's width above its object's origin.
void StandOnOrigin(engine::CharacterBody& body);

/// Nudges the loose rigid body that a character has touched, unless its last move met nothing but the floor.
void PushTouchedBody(const engine::Hit& touch, engine::Vec3 velocity, engine::CollisionFlags lastMove);

/// The three frictions of a rigid player: it holds on slopes, walks easily, and slides along walls in the air.
struct FootingMaterials {
    static engine::PhysicMaterial ForStanding();
    static engine::PhysicMaterial ForWalking();
    static engine::PhysicMaterial ForFlying();

    engine::PhysicMaterial& For(bool grounded, bool hasInput);

    engine::PhysicMaterial idlePhysicMaterial = ForStanding();
    engine::PhysicMaterial movePhysicMaterial = ForWalking();
    engine::PhysicMaterial airPhysicMaterial = ForFlying();
};

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
