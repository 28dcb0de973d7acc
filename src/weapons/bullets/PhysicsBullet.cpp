/*
 * Carries a pooled bullet from launch to its return: it flies until a contact or the maximum range
 * pushes it back to the pool. A contact deals the damage, impulse and decal before that push and
 * raises OnHitCallback after it. Direct hits and blasts report through one kill record that all
 * physics bullets share.
 */
#include "weapons/bullets/PhysicsBullet.h"

#include "characters/surfaces/Decal.h"
#include "engine/types/MenuAttributes.h"
#include "weapons/bullets/BulletItem.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

void PhysicsBullet::Describe(TypeBuilder<PhysicsBullet>& type) {
    type.Base<PoolObject>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Physics Shell/Physics Bullet"))
        .Requires<RigidBody>()
        .Field("bulletItem", &PhysicsBullet::bulletItem)
        .Field("bulletSpeed", &PhysicsBullet::bulletSpeed)
        .Field("maxRange", &PhysicsBullet::maxRange)
        .Event("OnHitCallback", &PhysicsBullet::OnHitCallback)
        .Event("OnDamageCallback", &PhysicsBullet::OnDamageCallback)
        .Event("OnKillCallback", &PhysicsBullet::OnKillCallback);
}

void PhysicsBullet::OnCreate() {
    PoolObject::OnCreate();
    rigidbody = GetComponent<RigidBody>();
    collider = GetComponent<Collider>();
}

void PhysicsBullet::Launch(Vec3 impulse) {
    hitPending = false;
    // The bullet must be in place before it is launched, because both the range and the damage
    // distance are measured from this point.
    startPosition = GetTransform().Position();
    // The speed gained is impulse over mass: a unit direction at the default 0.5 gives a body of
    // 0.01 kg 50 metres per second.
    rigidbody->AddForce(impulse, ForceMode::Impulse);
}

void PhysicsBullet::OnLateUpdate() {
    if (Distance(GetTransform().Position(), startPosition) > maxRange) {
        Push();
    }
}

void PhysicsBullet::OnCollisionEnter(const Collision& collision) {
    // One physics step can bring several contacts, and the first has sent it back to the pool.
    if (!GetObject().IsActiveInHierarchy()) {
        return;
    }
    hitPending = true;
    // Damage has to come before Push, because its distance is measured from startPosition, which
    // OnBeforePush clears.
    SendDamage(collision);
    SendImpulse(*collision.transform, bulletItem->GetImpactImpulse());
    SystemModules::Decal::Spawn(bulletItem->GetDecalMapping(), collision.contacts.front());
    Push();
    hitPending = false;
    OnHitCallback.Raise(collision.transform);
}

void PhysicsBullet::OnBeforePush() {
    // An impulse adds to the velocity that a body already has, so leftover speed would alter the
    // next launch.
    rigidbody->SetVelocity({});
    startPosition = {};
}

void PhysicsBullet::SendDamage(const Collision& collision) {
    const ContactPoint& contact = collision.contacts.front();
    // The distance is the straight line from launch to contact, whatever path was flown.
    const float amount = bulletItem->GetDamageDropsoff(Distance(startPosition, contact.point));
    KilledInstanceIDs->Strike(*collision.transform, amount, {owner, contact.point, contact.normal}, OnDamageCallback,
                              OnKillCallback);
}

void PhysicsBullet::SendDamage(Transform& other, float damage) {
    KilledInstanceIDs->Strike(other, damage, {GetTransform()}, OnDamageCallback, OnKillCallback);
}

void PhysicsBullet::SendImpulse(Transform& other, float impulse) {
    if (const Ref<RigidBody> body = other.GetComponent<RigidBody>()) {
        // The push follows the bullet's rotation, not its velocity, so a bullet that has turned in
        // flight pushes the way it now faces.
        body->AddForce(GetTransform().Forward() * impulse, ForceMode::Impulse);
    }
}

} // namespace TarnwickFPSRuntime::WeaponModules
