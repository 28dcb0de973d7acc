#pragma once

#include "characters/pooling/PoolObject.h"
#include "engine/physics/Contacts.h"
#include "weapons/bullets/KillRecord.h"

namespace TarnwickFPSRuntime::WeaponModules {

class BulletItem;

/// A pooled rigid body that damages, pushes and marks the first thing that it touches, and then returns to the pool.
class PhysicsBullet : public SystemModules::PoolObject, public engine::ContactListener {
public:
    static void Describe(engine::TypeBuilder<PhysicsBullet>& type);

    /// It has hit something, and is back in the pool already.
    engine::Event<engine::Ref<engine::Transform>> OnHitCallback;
    /// What it hurt has health, and is still alive.
    engine::Event<engine::Ref<engine::Transform>> OnDamageCallback;
    /// Once for each death, by the first physics bullet that finds the target dead.
    engine::Event<engine::Ref<engine::Transform>> OnKillCallback;

    /// Launches it from where it is, with an impulse of `direction` times `bulletSpeed`.
    virtual void ApplySpeed(engine::Vec3 direction) { Launch(direction * bulletSpeed); }
    /// The same with `speedMultiplier` added to `bulletSpeed`.
    virtual void ApplySpeed(engine::Vec3 direction, float speedMultiplier) {
        Launch(direction * (bulletSpeed + speedMultiplier));
    }

    /// A direct hit, in the owner's name. The amount is the bullet item's, for the distance flown.
    virtual void SendDamage(const engine::Collision& collision);
    /// A blast's damage, sent from the bullet's own transform so that the victim can tell where it came from.
    virtual void SendDamage(engine::Transform& other, float damage);
    /// Pushes the rigid body on `other`, if it has one, the way that the bullet points.
    virtual void SendImpulse(engine::Transform& other, float impulse);

    void OnCollisionEnter(const engine::Collision& collision) override;
    /// True from a contact until just before its `OnHitCallback`, so all through the return to the pool.
    bool IsHitPending() const { return hitPending; }

    engine::Ref<engine::Transform> GetOwner() const { return owner; }
    void SetOwner(engine::Ref<engine::Transform> value) { owner = value; }
    engine::Ref<BulletItem> GetBulletItem() const { return bulletItem; }
    void SetBulletItem(engine::Ref<BulletItem> value) { bulletItem = value; }
    engine::Ref<engine::RigidBody> GetRigidbody() const { return rigidbody; }
    engine::Ref<engine::Collider> GetCollider() const { return collider; }

protected:
    // An override calls these first.
    void OnCreate() override;
    void OnBeforePush() override;

    void OnLateUpdate() override;

private:
    void Launch(engine::Vec3 impulse);

    static inline engine::RunLong<KillRecord> KilledInstanceIDs;

    engine::Ref<BulletItem> bulletItem;
    float bulletSpeed = 0.5f; ///< The launch impulse in newton seconds, so the speed also depends on the mass.
    float maxRange = 4096.0f; ///< Metres from its start, beyond which it returns to the pool.

    engine::Ref<engine::Transform> owner;
    engine::Ref<engine::RigidBody> rigidbody;
    engine::Ref<engine::Collider> collider;
    engine::Vec3 startPosition;
    bool hitPending = false;
};

} // namespace TarnwickFPSRuntime::WeaponModules
