/*
 * Turns attack presses into swings and the blade's hits into damage and a push. A press that
 * passes the checks raises `OnAttackCallback`; while detection is on, the `MeleeWeapon` reports
 * what it touches, and both kinds of contact end in `Strike`. The blade is listened to from
 * creation on, the input only while this component is enabled.
 */
#include "weapons/melee/MeleeAttackSystem.h"

#include "characters/health/IDamageable.h"
#include "characters/surfaces/Decal.h"
#include "core/input/InputReceiver.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;
using namespace TarnwickFPSRuntime::SystemModules;

namespace TarnwickFPSRuntime::WeaponModules {

void MeleeAttackSystem::Describe(TypeBuilder<MeleeAttackSystem>& type) {
    type.Base<QuickUseWeapon>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Melee/Melee Attack System"))
        .Field("meleeWeapon", &MeleeAttackSystem::meleeWeapon)
        .Method("StartDetection", &MeleeAttackSystem::StartDetection)
        .Method("StopDetection", &MeleeAttackSystem::StopDetection)
        .Event("OnAttackCallback", &MeleeAttackSystem::OnAttackCallback);
}

void MeleeAttackSystem::OnCreate() {
    QuickUseWeapon::OnCreate();
    meleeWeapon->OnTriggerCallback.Add(this, &MeleeAttackSystem::OnBladeTrigger);
    meleeWeapon->OnCollisionCallback.Add(this, &MeleeAttackSystem::OnBladeCollision);
}

void MeleeAttackSystem::OnEnable() {
    if (const InputReceiver::Action action = InputReceiver::AttackAction()) {
        action->OnPerformed.Add(this, &MeleeAttackSystem::OnAttackAction);
    }
}

void MeleeAttackSystem::OnDisable() {
    QuickUseWeapon::OnDisable();
    if (const InputReceiver::Action action = InputReceiver::AttackAction()) {
        action->OnPerformed.Remove(this, &MeleeAttackSystem::OnAttackAction);
    }
}

// The first press passes because no time is stored yet. With an animation time of 1 second and a
// swing at 10.0, a press at 10.8 is ignored and one at 11.2 swings. Ignored presses leave
// `lastAttackTime` alone, so they do not prolong the wait.
void MeleeAttackSystem::OnAttackAction() {
    const bool rested = !lastAttackTime || Time::PreciseNow() - *lastAttackTime > GetAnimationTime();
    if (rested && GetQuickStage() == QuickStage::None) {
        OnAttackCallback.Raise();
        lastAttackTime = Time::PreciseNow();
    }
}

void MeleeAttackSystem::OnBladeTrigger(Collider& other) {
    Transform& victim = other.GetTransform();
    // A trigger brings no contact point or normal, so the push runs from this object towards the
    // victim's position.
    Strike(victim, {GetTransform()}, Normalized(victim.Position() - GetTransform().Position()));
}

void MeleeAttackSystem::OnBladeCollision(const Collision& collision) {
    // Relies on the collision having at least one contact; only the first one counts for the
    // damage, the push and the mark.
    const ContactPoint& contact = collision.contacts.front();
    Strike(*collision.transform, {GetTransform(), contact.point, contact.normal}, -contact.normal);
    Decal::Spawn(meleeWeapon->GetDecalMapping(), contact);
}

// Damage and push are independent: a body without `IDamageable` is still pushed. `direction`
// should have length 1, so that the impulse alone sets the strength.
void MeleeAttackSystem::Strike(Transform& victim, const DamageInfo& info, Vec3 direction) {
    if (const Ref<IDamageable> damageable = victim.GetComponent<IDamageable>()) {
        damageable->TakeDamage(meleeWeapon->GetDamage(), info);
    }
    if (const Ref<RigidBody> body = victim.GetComponent<RigidBody>(); body && meleeWeapon->GetImpulse() > 0.0f) {
        body->AddForce(direction * meleeWeapon->GetImpulse(), ForceMode::Impulse);
    }
}

} // namespace TarnwickFPSRuntime::WeaponModules
