/*
 * Explodes at the first collision instead of after a fuse. The hit freezes the projectile and
 * starts a coroutine that hides the mesh, deals damage and push, plays the effects and pushes the
 * object to the pool. `storedCollisionDetectionMode` doubles as the mark of a spent projectile: it
 * is filled by the freeze and emptied on return.
 */
#include "weapons/grenades/PhysicsProjectile.h"

#include "engine/audio/SoundSource.h"
#include "engine/effects/ParticleSystem.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

void PhysicsProjectile::Describe(TypeBuilder<PhysicsProjectile>& type) {
    type.Base<PhysicsBullet>()
        .Field("projectileMesh", &PhysicsProjectile::projectileMesh)
        .Field("explosionEffect", &PhysicsProjectile::explosionEffect)
        .FieldsOf(&PhysicsProjectile::blast)
        .Field("effects", &PhysicsProjectile::effects);
}

void PhysicsProjectile::OnCreate() {
    PhysicsBullet::OnCreate();
    audioSource = GetComponent<SoundSource>();
}

void PhysicsProjectile::OnCollisionEnter(const Collision&) {
    // One physics step can bring several contacts, and the first has put it to sleep or back into the pool.
    if (!storedCollisionDetectionMode && GetObject().IsActiveInHierarchy()) {
        // Must come before the coroutine, since it sets the mark that turns away further contacts.
        SleepProjectile();
        explodeCoroutine.Start(&PhysicsProjectile::Explode);
    }
}

Routine PhysicsProjectile::Explode() {
    ShowMesh(false);
    if (audioSource) {
        audioSource->Play();
    }
    for (const auto& [victim, distance] : blast.VictimsAround(GetTransform())) {
        // Every band that holds the distance applies, unlike the grenade's first match. With bands
        // of 0 to 5 and 0 to 10 at 15 damage each, a victim at 3 metres is sent 15 twice and one
        // at 7 metres once.
        for (const DistanceSettings& band : blast.distanceSettings) {
            if (band.Holds(distance)) {
                band.ShakeCameraOf(victim->GetObject());
                SendDamage(victim->GetTransform(), band.GetDamage());
                SendExplosionImpulse(victim->GetTransform(), band.GetImpulse(), band.GetUpwardsModifier());
            }
        }
    }
    if (explosionEffect) {
        explosionEffect->Play();
    }
    // The sound plays on the projectile's own source, so the wait covers it as well as the effect.
    while (explosionEffect && (explosionEffect->IsPlaying() || (audioSource && audioSource->IsPlaying()))) {
        co_yield NextFrame{};
    }
    Push();
}

void PhysicsProjectile::SendExplosionImpulse(Transform& other, float impulse, float upwardsModifier) {
    blast.Throw(other, GetTransform().Position(), impulse, upwardsModifier);
}

// Undoes what flight and blast changed, so the next user gets a visible, moving projectile. It
// also serves one that never hit anything, for which the waking step does nothing.
void PhysicsProjectile::OnBeforePush() {
    PhysicsBullet::OnBeforePush();
    AwakeProjectile();
    StopCustomEffects();
    explodeCoroutine.Stop();
    ShowMesh(true);
}

void PhysicsProjectile::PlayCustomEffects() {
    for (const Ref<ParticleSystem>& effect : effects) {
        effect->Play();
    }
}

void PhysicsProjectile::StopCustomEffects() {
    for (const Ref<ParticleSystem>& effect : effects) {
        effect->Stop();
    }
}

void PhysicsProjectile::SleepProjectile() {
    // Read before the next line overwrites it, as this is the sole copy of the authored mode.
    storedCollisionDetectionMode = GetRigidbody()->GetCollisionDetection();
    GetRigidbody()->SetCollisionDetection(CollisionDetection::Discrete);
    // Kinematic, it stays at the point of impact whatever forces act on it, and as a trigger it
    // blocks nothing while the effects play.
    GetRigidbody()->SetKinematic(true);
    GetCollider()->SetTrigger(true);
}

void PhysicsProjectile::AwakeProjectile() {
    // The exchange empties the mark as it reads it, so a second call changes nothing and the next
    // collision can explode again.
    if (const auto mode = std::exchange(storedCollisionDetectionMode, std::nullopt)) {
        GetRigidbody()->SetKinematic(false);
        GetRigidbody()->SetCollisionDetection(*mode);
        GetCollider()->SetTrigger(false);
    }
}

void PhysicsProjectile::ShowMesh(bool shown) {
    if (projectileMesh) {
        projectileMesh->SetActive(shown);
    }
}

} // namespace TarnwickFPSRuntime::WeaponModules
