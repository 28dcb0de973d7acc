/*
 * Passes a blade's contacts on to its listeners and supplies the numbers for a hit. It remembers
 * no contacts, so one that begins while the component is off is dropped and is not reported when
 * it is switched on.
 */
#include "weapons/melee/MeleeWeapon.h"

#include "characters/surfaces/DecalMapping.h"
#include "engine/types/MenuAttributes.h"
#include "weapons/WeaponUtilities.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

void MeleeWeapon::Describe(TypeBuilder<MeleeWeapon>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/Weapon Modules/Melee/Melee Weapon"))
        .Field("damage", &MeleeWeapon::damage)
        .Field("impulse", &MeleeWeapon::impulse)
        .Field("decalMapping", &MeleeWeapon::decalMapping)
        .Event("OnTriggerCallback", &MeleeWeapon::OnTriggerCallback)
        .Event("OnCollisionCallback", &MeleeWeapon::OnCollisionCallback);
}

void MeleeWeapon::OnTriggerEnter(Collider& other) {
    // This test is what makes enabling the component work as the switch for hit detection.
    if (IsActiveAndEnabled()) {
        OnTriggerCallback.Raise(other);
    }
}

void MeleeWeapon::OnCollisionEnter(const Collision& collision) {
    if (IsActiveAndEnabled()) {
        OnCollisionCallback.Raise(collision);
    }
}

float MeleeWeapon::GetDamage() const {
    // The multiplier is read at each call, so a change counts from the next hit: 25 with a
    // multiplier of 2 gives 50.
    return damage * *WeaponUtilities::DamageMultiplier;
}

} // namespace TarnwickFPSRuntime::WeaponModules
