/*
 * Holds the small physics steps that controllers share: sizing and blending a capsule, placing it
 * over its origin, pushing touched bodies and choosing a friction material. Apart from the three
 * materials in `FootingMaterials`, nothing is remembered between calls.
 */
#include "characters/controllers/Bodies.h"

#include "characters/controllers/Transitions.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {
namespace {

constexpr float ShortestCrouch = 0.01f;
/// The impulse on a touched body for each metre per second of the character, in kilograms.
constexpr float PushMass = 0.1f;

PhysicMaterial MakeMaterial(std::string name, float friction, Combine frictionCombine) {
    PhysicMaterial material;
    material.SetName(std::move(name));
    material.staticFriction = material.dynamicFriction = friction;
    material.frictionCombine = frictionCombine;
    material.bounceCombine = Combine::Minimum;
    return material;
}

} // namespace

void BodyBounds::ApplyTo(CapsuleCollider& capsule) const {
    capsule.SetCenter(center);
    capsule.SetHeight(height);
}

void BodyBounds::BlendToward(const BodyBounds& target, float share) {
    center = Lerp(center, target.center, share);
    height = Lerp(height, target.height, share);
}

float AdvanceCrouch(float time, float duration) {
    return AdvanceTransition(time, duration > 0.0f ? duration : ShortestCrouch);
}

void StandOnOrigin(CharacterBody& body) {
    // A height of 2 with a skin of 0.08 puts the centre at 1.08, so the capsule's lower end is at
    // 0.08.
    body.SetCenter(Axis::Up * (body.Height() * 0.5f + body.SkinWidth()));
}

void PushTouchedBody(const Hit& touch, Vec3 velocity, CollisionFlags lastMove) {
    // The flags are compared as a whole, so a move that met the floor and a wall still pushes. At
    // 5 m/s the impulse is 0.5.
    if (lastMove != CollisionFlags::Below && touch.body && !touch.body->IsKinematic()) {
        touch.body->AddForceAt(velocity * PushMass, touch.point, ForceMode::Impulse);
    }
}

PhysicMaterial FootingMaterials::ForStanding() {
    return MakeMaterial("Idle Physic Material", 1.0f, Combine::Maximum);
}

PhysicMaterial FootingMaterials::ForWalking() {
    return MakeMaterial("Move Physic Material", 0.25f, Combine::Multiply);
}

// Zero friction combined by minimum stays zero against whatever surface is touched.
PhysicMaterial FootingMaterials::ForFlying() {
    return MakeMaterial("Air Physic Material", 0.0f, Combine::Minimum);
}

// Input counts only on the ground. The result refers to this object's own material, so it must not
// outlive it.
PhysicMaterial& FootingMaterials::For(bool grounded, bool hasInput) {
    if (!grounded) {
        return airPhysicMaterial;
    }
    return hasInput ? movePhysicMaterial : idlePhysicMaterial;
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
