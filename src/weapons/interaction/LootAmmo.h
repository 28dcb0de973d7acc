#pragma once

#include "characters/interaction/LootObject.h"
#include "weapons/items/EquippableItem.h"

namespace TarnwickFPSRuntime::WeaponModules {
class AmmoSystem;
}

namespace TarnwickFPSRuntime::SystemModules {

/// Rounds for one weapon: into its reserve, or into the magazine of one that has no reserve. It is used up as soon as
/// it has given any, and keeps the rest in `count`.
class LootAmmo : public LootObject {
public:
    static void Describe(engine::TypeBuilder<LootAmmo>& type);

    engine::Ref<WeaponModules::EquippableItem> GetWeaponItem() const { return weaponItem; }
    void SetWeaponItem(engine::Ref<WeaponModules::EquippableItem> value) { weaponItem = value; }
    int GetCount() const { return count; }
    void SetCount(int value) { count = value; }
    bool GetLeaveUnusedPart() const { return leaveUnusedPart; }
    void SetLeaveUnusedPart(bool value) { leaveUnusedPart = value; }

protected:
    void CalculateMessageCode(Activator other, int& messageCode) override;
    bool OnLoot(Activator other) override;

private:
    /// None unless the user's inventory has made the weapon's object.
    engine::Ref<WeaponModules::AmmoSystem> AmmoOf(Activator user) const;
    /// Gives up as many rounds as fit, and answers what `stock` comes to with them.
    int TopUp(int stock, int capacity);

    engine::Ref<WeaponModules::EquippableItem> weaponItem; ///< The very asset that the inventory holds.
    int count = 1;
    bool leaveUnusedPart = false; ///< Stored only.
};

} // namespace TarnwickFPSRuntime::SystemModules
