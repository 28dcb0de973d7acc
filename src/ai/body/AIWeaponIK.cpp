/*
 * Looks weapons up by name, shows or hides them through the base class, and remembers which one
 * the hands are on. `HandIK` uses that name to find the settings to pose the hands with.
 */
#include "ai/body/AIWeaponIK.h"

#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void AIWeaponIK::Describe(TypeBuilder<AIWeaponIK>& type) {
    type.Base<WeaponIK>()
        .With(ComponentMenuAttribute("Tarnwick FPS Engine/AI Modules/AI Weapon IK"))
        .Field("weaponDictionary", &AIWeaponIK::weaponDictionary)
        .Field("startWeapon", &AIWeaponIK::startWeapon)
        .Method("ShowWeapon", &AIWeaponIK::ShowWeapon)
        .Method("HideWeapon", &AIWeaponIK::HideWeapon);
}

void AIWeaponIK::ShowWeapon(const std::string& weaponName) {
    if (const WeaponSettings* settings = weaponDictionary.Find(weaponName)) {
        std::string name = weaponName; // It may be `selectedWeapon`, which hiding the others clears.
        ActiveWeapon(*settings);
        // Stored last, since `ActiveWeapon` hides the other weapons and clears the selection on
        // the way. Set earlier, the name would be lost and `HandIK` would have nothing to look up.
        selectedWeapon = std::move(name);
    }
}

void AIWeaponIK::HideWeapon(const std::string& weaponName) {
    if (const WeaponSettings* settings = weaponDictionary.Find(weaponName)) {
        DisableWeapon(*settings);
        selectedWeapon.clear();
    }
}

void AIWeaponIK::DiactivateAllWeapons() {
    std::ranges::for_each(weaponDictionary.Values(), DisableWeapon);
    selectedWeapon.clear();
}

void AIWeaponIK::HandIK() {
    // The lookup fails while no weapon is selected, and the hands are then left alone.
    if (const WeaponSettings* settings = weaponDictionary.Find(selectedWeapon)) {
        HandIKHandle(*settings);
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
