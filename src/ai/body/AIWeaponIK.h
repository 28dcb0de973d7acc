#pragma once

#include "characters/rig/WeaponIK.h"
#include "core/collections/SerializableDictionary.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Puts one of several named weapons into an AI character's hands. Unknown names change nothing.
class AIWeaponIK final : public WeaponIK {
public:
    using WeaponDictionary = CoreModules::SerializableDictionary<std::string, WeaponSettings>;

    static void Describe(engine::TypeBuilder<AIWeaponIK>& type);

    void ShowWeapon(const std::string& weaponName);
    /// The hands let go, even if they were holding another weapon.
    void HideWeapon(const std::string& weaponName);
    void DiactivateAllWeapons() override;
    /// The name of the weapon that the hands are on; empty for none.
    const std::string& GetSelectedWeapon() const { return selectedWeapon; }

private:
    void OnStart() override { ShowWeapon(startWeapon); }
    void HandIK() override;

    WeaponDictionary weaponDictionary;
    std::string startWeapon;

    std::string selectedWeapon;
};

} // namespace TarnwickFPSRuntime::SystemModules
