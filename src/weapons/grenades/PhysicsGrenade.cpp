/*
 * Runs a grenade from lit fuse to return to the pool in one coroutine. After the wait it stops the
 * body, hides the meshes, strikes the victims, plays sound and effect, and pushes itself back once
 * the effect is over. What the blast hid is shown again on the way into the pool.
 */
#include "weapons/grenades/PhysicsGrenade.h"

#include "characters/health/IDamageable.h"
#include "core/attributes/ValidatorAttributes.h"
#include "engine/audio/Sound.h"
#include "engine/effects/ParticleSystem.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;
using namespace TarnwickFPSRuntime::SystemModules;

namespace TarnwickFPSRuntime::WeaponModules {

void PhysicsGrenade::Describe(TypeBuilder<PhysicsGrenade>& type) {
    type.Base<PoolObject>()
        .Field("explosionEffect", &PhysicsGrenade::explosionEffect)
        .Field("explosionSound", &PhysicsGrenade::explosionSound)
        .Field("grenadeMeshes", &PhysicsGrenade::grenadeMeshes)
        .Field("timer", &PhysicsGrenade::timer)
        .With(MinValueAttribute(0.0f))
        .FieldsOf(&PhysicsGrenade::blast)
        .Field("obstacleLayer", &PhysicsGrenade::obstacleLayer)
        .Method("PullPin", &PhysicsGrenade::PullPin);
}

void PhysicsGrenade::OnCreate() {
    PoolObject::OnCreate();
    grenadeRigidbody = GetComponent<RigidBody>();
}

// Stopping the timer keeps a grenade that is pushed early from exploding in the pool.
void PhysicsGrenade::OnBeforePush() {
    timerCoroutine.Stop();
    ShowMeshes(true);
}

Routine PhysicsGrenade::StartTimer() {
    co_yield WaitSeconds{timer};
    // Holds the grenade where it burst while the effect plays, and leaves no old speed for the
    // next throw to add to.
    if (grenadeRigidbody) {
        grenadeRigidbody->SetVelocity({});
    }
    // The effect sits on a child and would otherwise lean with the tumbling grenade.
    GetTransform().SetRotation({});
    ShowMeshes(false);
    for (const Blast::Victim& victim : blast.VictimsAround(GetTransform())) {
        Strike(victim);
    }
    if (explosionSound) {
        Sound::PlayAtPoint(explosionSound, GetTransform().Position());
    }
    if (explosionEffect) {
        explosionEffect->Play();
    }
    while (explosionEffect && explosionEffect->IsPlaying()) {
        co_yield NextFrame{};
    }
    Push();
}

void PhysicsGrenade::Strike(const Blast::Victim& victim) {
    // The order of the list decides where bands meet. With 0 to 5 and then 5 to 10, a victim at
    // exactly 5 metres gets the first, as both bounds count.
    const auto band = std::ranges::find_if(blast.distanceSettings,
                                           [&](const DistanceSettings& each) { return each.Holds(victim.distance); });
    if (band == blast.distanceSettings.end()) {
        return;
    }
    const Collider& collider = *victim.collider;
    const Vec3 center = GetTransform().Position();
    // Comes before the obstacle test, so a wall stops damage and push but not the shake.
    band->ShakeCameraOf(collider.GetObject());
    if (Physics::CastLine(center, collider.GetBounds().Center(), obstacleLayer)) {
        return;
    }
    if (const Ref<IDamageable> damageable = collider.GetComponent<IDamageable>()) {
        damageable->TakeDamage(band->GetDamage(), {GetTransform()});
    }
    blast.Throw(collider.GetTransform(), center, band->GetImpulse(), band->GetUpwardsModifier());
}

void PhysicsGrenade::ShowMeshes(bool shown) {
    for (const Ref<Renderer>& mesh : grenadeMeshes) {
        if (mesh) {
            mesh->SetEnabled(shown);
        }
    }
}

} // namespace TarnwickFPSRuntime::WeaponModules
