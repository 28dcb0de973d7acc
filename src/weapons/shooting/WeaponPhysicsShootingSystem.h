#pragma once

#include "weapons/shooting/WeaponShootingSystem.h"

namespace TarnwickFPSRuntime::SystemModules {
class PoolManager;
}

namespace TarnwickFPSRuntime::WeaponModules {

class PhysicsBullet;
class ShotgunBulletItem;

/// A projectile weapon: each shot takes a `PhysicsBullet` from the pool and launches it. It aims at whatever the layer
/// "Physics Shell" collides with.
class WeaponPhysicsShootingSystem : public WeaponShootingSystem {
public:
    static void Describe(engine::TypeBuilder<WeaponPhysicsShootingSystem>& type);

    engine::Event<engine::Ref<PhysicsBullet>> OnFireBulletCallback;
    // The events of every bullet that this weapon has in flight, also once it has been put away.
    engine::Event<engine::Ref<engine::Transform>> OnHitCallback;
    engine::Event<engine::Ref<engine::Transform>> OnDamageCallback;
    engine::Event<engine::Ref<engine::Transform>> OnKillCallback;

    engine::LayerMask GetDirectionLayer() const override { return cullingLayer; }

    engine::Ref<PhysicsBullet> GetBullet() const { return bullet; }
    void SetBullet(engine::Ref<PhysicsBullet> value) { bullet = value; }
    float GetImpulseAmplifier() const { return bulletSpeedMultiplier; }
    void SetImpulseAmplifier(float value) { bulletSpeedMultiplier = value; }
    engine::LayerMask GetCullingLayer() const { return cullingLayer; }

protected:
    void OnCreate() override;
    void MakeShoot(engine::Vec3 origin, engine::Vec3 aim) override;

    /// Announces a launched bullet, and passes its events on for the length of its flight.
    void OnFireBullet(engine::Ref<PhysicsBullet> fired);
    /// Stops listening to a bullet, whose next flight may be another weapon's.
    void BulletPooled(PhysicsBullet& spent);

private:
    engine::Ref<PhysicsBullet> bullet;   ///< A template.
    float bulletSpeedMultiplier = 1.15f; ///< Added to the bullet's own launch impulse, in newton seconds.
    engine::BoundEvent<engine::Ref<PhysicsBullet>> onFireBulletEvent;
    engine::BoundEvent<engine::Ref<engine::Transform>> onHitEvent;
    engine::BoundEvent<engine::Ref<engine::Transform>> onDamageEvent;
    engine::BoundEvent<engine::Ref<engine::Transform>> onKillEvent;

    engine::Ref<SystemModules::PoolManager> poolManager;
    engine::LayerMask cullingLayer;
};

/// Launches one bullet for each pellet of that bullet's `ShotgunBulletItem`. With any other it warns and launches one.
class WeaponPhysicsShotgunShootingSystem final : public WeaponPhysicsShootingSystem {
public:
    static void Describe(engine::TypeBuilder<WeaponPhysicsShotgunShootingSystem>& type);

private:
    void OnCreate() override;
    void MakeShoot(engine::Vec3 origin, engine::Vec3 aim) override;

    engine::Ref<ShotgunBulletItem> shotgunBulletItem;
};

} // namespace TarnwickFPSRuntime::WeaponModules
