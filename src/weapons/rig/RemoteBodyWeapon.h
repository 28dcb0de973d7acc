#pragma once

#include "characters/rig/WeaponIK.h"
#include "core/collections/SerializableDictionary.h"
#include "weapons/inventory/InventorySystem.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Puts into the hands of the player's third-person body whatever the player has equipped.
class RemoteBodyWeapon final : public WeaponIK {
public:
    using WeaponDictionary =
        CoreModules::SerializableDictionary<engine::Ref<WeaponModules::EquippableItem>, WeaponSettings>;

    static void Describe(engine::TypeBuilder<RemoteBodyWeapon>& type);

    void DiactivateAllWeapons() override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void HandIK() override;

    void OnEquipStartedCallback(engine::Ref<WeaponModules::EquippableItem> item);
    void OnHideCallback();
    void OnTossCallback(engine::Ref<WeaponModules::InventoryItem> item, engine::Ref<engine::Transform> dropped);
    void PutAway(engine::Ref<WeaponModules::EquippableItem> item) const;

    engine::Ref<WeaponModules::InventorySystem> inventorySystem; ///< Must be set.
    WeaponDictionary weaponDictionary;                           ///< Items that it does not list are ignored.

    bool hasEquipped = false; ///< An inventory that starts first may equip before this starts.
};

} // namespace TarnwickFPSRuntime::SystemModules
