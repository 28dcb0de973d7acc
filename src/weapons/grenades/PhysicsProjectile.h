#pragma once

#include "core/routines/CoroutineObject.h"
#include "weapons/bullets/PhysicsBullet.h"
#include "weapons/grenades/Blast.h"

namespace engine {
class ParticleSystem;
class SoundSource;
} // namespace engine

namespace TarnwickFPSRuntime::WeaponModules {

/// A bullet that explodes where it lands, in place of hitting. Each collider in reach gets every band that holds its
/// distance, and nothing shields it. The sound source on its object holds the blast's sound.
class PhysicsProjectile : public PhysicsBullet {
public:
    static void Describe(engine::TypeBuilder<PhysicsProjectile>& type);

    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Throws the rigid body on `other`, if it has one, away from the projectile.
    virtual void SendExplosionImpulse(engine::Transform& other, float impulse, float upwardsModifier);

protected:
    void OnCreate() override;
    void OnEnable() override { PlayCustomEffects(); }
    void OnBeforePush() override;
    virtual engine::Routine Explode();

private:
    void PlayCustomEffects();
    void StopCustomEffects();
    /// Holds it still, touching nothing, while the blast plays.
    void SleepProjectile();
    void AwakeProjectile();
    void ShowMesh(bool shown);

    engine::Ref<engine::SceneObject> projectileMesh;     ///< Shown in flight.
    engine::Ref<engine::ParticleSystem> explosionEffect; ///< On a child. It must not loop.
    Blast blast{.distanceSettings = {DistanceSettings()}};
    std::vector<engine::Ref<engine::ParticleSystem>> effects; ///< Played in flight, such as a smoke trail.

    engine::Ref<engine::SoundSource> audioSource;
    std::optional<engine::CollisionDetection> storedCollisionDetectionMode; ///< Set while it is asleep.
    CoreModules::CoroutineObject<> explodeCoroutine{this};
};

} // namespace TarnwickFPSRuntime::WeaponModules
