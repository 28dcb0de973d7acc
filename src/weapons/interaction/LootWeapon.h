#pragma once

#include "characters/interaction/LootObject.h"
#include "weapons/items/EquippableItem.h"

namespace TarnwickFPSRuntime::SystemModules {

/// A weapon to take and equip, in exchange for another if its group is full. It acts on the code last shown, so it
/// must be looked at first: walking over it unawares swaps nothing. A weapon that the inventory holds already, and may
/// hold only once, offers nothing.
class LootWeapon final : public LootObject {
public:
    static void Describe(engine::TypeBuilder<LootWeapon>& type);

    engine::Ref<WeaponModules::EquippableItem> GetItem() const { return item; }
    void SetItem(engine::Ref<WeaponModules::EquippableItem> value) { item = value; }

private:
    void CalculateMessageCode(Activator other, int& messageCode) override;
    bool OnLoot(Activator other) override;

    engine::Ref<WeaponModules::EquippableItem> item; ///< Must be set.
};

} // namespace TarnwickFPSRuntime::SystemModules
