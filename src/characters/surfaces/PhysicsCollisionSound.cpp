#include "characters/surfaces/PhysicsCollisionSound.h"

#include "core/utilities/Math.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void PhysicsCollisionSound::CollisionEvent::Describe(TypeBuilder<CollisionEvent>& type) {
    type.Field("clip", &CollisionEvent::clip)
        .Field("volume", &CollisionEvent::volume)
        .Field("velocity", &CollisionEvent::velocity);
}

void PhysicsCollisionSound::Describe(TypeBuilder<PhysicsCollisionSound>& type) {
    type.Field("collisionEvents", &PhysicsCollisionSound::collisionEvents);
}

void PhysicsCollisionSound::OnCollisionEnter(const Collision& collision) {
    const float squaredSpeed = SqrLength(collision.relativeVelocity);
    for (const CollisionEvent& entry : collisionEvents) {
        if (entry.clip && CoreModules::Math::InRange(squaredSpeed, entry.velocity)) {
            audioSource->PlayOneShot(entry.clip, entry.volume);
            return;
        }
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
