/*
 * Plays at most one sound when a collision begins, chosen by the speed of the impact. The entries
 * are tried in order, and if none fits, the impact is silent.
 */
#include "characters/surfaces/PhysicsCollisionSound.h"

#include "core/attributes/PainterAttributes.h"
#include "core/utilities/Math.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void PhysicsCollisionSound::CollisionEvent::Describe(TypeBuilder<CollisionEvent>& type) {
    using CoreModules::MessageAttribute;
    type.Field("clip", &CollisionEvent::clip)
        .With(MessageAttribute(
            "An audio clip that will be played when colliding with other objects in this velocity range."))
        .Field("volume", &CollisionEvent::volume)
        .With(MessageAttribute("Audio clip volume."))
        .Field("velocity", &CollisionEvent::velocity)
        .With(MessageAttribute("Velocity range to play clip with this volume."));
}

void PhysicsCollisionSound::Describe(TypeBuilder<PhysicsCollisionSound>& type) {
    type.Field("collisionEvents", &PhysicsCollisionSound::collisionEvents);
}

void PhysicsCollisionSound::OnCollisionEnter(const Collision& collision) {
    // The whole relative velocity counts, vertical part included. An impact at 3 metres a second
    // gives 9, which fits an entry for 4 to 16.
    const float squaredSpeed = SqrLength(collision.relativeVelocity);
    for (const CollisionEvent& entry : collisionEvents) {
        if (entry.clip && CoreModules::Math::InRange(squaredSpeed, entry.velocity)) {
            audioSource->PlayOneShot(entry.clip, entry.volume);
            // Stopping here keeps overlapping ranges from sounding together, so the order of the
            // entries decides between them.
            return;
        }
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
