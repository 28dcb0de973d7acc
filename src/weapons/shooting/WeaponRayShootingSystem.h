#pragma once

#include "engine/physics/Contacts.h"
#include "weapons/bullets/KillRecord.h"
#include "weapons/shooting/WeaponShootingSystem.h"

namespace TarnwickFPSRuntime::WeaponModules {

class BulletItem;
class ShotgunBulletItem;

/// A hitscan weapon: each shot is a ray that marks, damages and pushes the first solid thing in its way.
class WeaponRayShootingSystem : public WeaponShootingSystem {
public:
    static void Describe(engine::TypeBuilder<WeaponRayShootingSystem>& type);

    /// A ray has hit something, and has done its damage. A miss raises nothing.
    engine::Event<const engine::Hit&> OnFireRayCallback;
    /// What was hit has health, and is still alive.
    engine::Event<engine::Ref<engine::Transform>> OnDamageCallback;
    /// Once for each death, by the first ray of any hitscan weapon that finds the target dead.
    engine::Event<engine::Ref<engine::Transform>> OnKillCallback;

    engine::LayerMask GetDirectionLayer() const override { return cullingLayer; }
    float GetDirectionRange() const override { return fireRange; }

    void SendDamage(const engine::Hit& hit);
    /// Pushes the rigid body on `other`, if it has one.
    void AddImpulseForce(engine::Transform& other, engine::Vec3 aim) const;

    engine::Ref<BulletItem> GetBulletItem() const { return bulletItem; }
    void SetBulletItem(engine::Ref<BulletItem> value) { bulletItem = value; }
    float GetFireRange() const { return fireRange; }
    void SetFireRange(float value) { fireRange = value; }
    engine::LayerMask GetCullingLayer() const { return cullingLayer; }
    void SetCullingLayer(engine::LayerMask value) { cullingLayer = value; }

protected:
    void OnCreate() override;
    void MakeShoot(engine::Vec3 origin, engine::Vec3 aim) override;

private:
    static inline engine::RunLong<KillRecord> KilledInstanceIDs;

    engine::Ref<BulletItem> bulletItem; ///< Must be set.
    float fireRange = 500.0f;           ///< Metres.
    engine::LayerMask cullingLayer = engine::LayerMask::Everything();
    engine::BoundEvent<engine::Hit> onFireRayEvent;
    engine::BoundEvent<engine::Ref<engine::Transform>> onDamageEvent;
    engine::BoundEvent<engine::Ref<engine::Transform>> onKillEvent;
};

/// Fires one ray for each pellet of its `ShotgunBulletItem`. With any other bullet it warns and fires one.
class WeaponRayShotgunShootingSystem final : public WeaponRayShootingSystem {
public:
    static void Describe(engine::TypeBuilder<WeaponRayShotgunShootingSystem>& type);

private:
    void OnCreate() override;
    void MakeShoot(engine::Vec3 origin, engine::Vec3 aim) override;

    engine::Ref<ShotgunBulletItem> shotgunBulletItem;
};

} // namespace TarnwickFPSRuntime::WeaponModules
