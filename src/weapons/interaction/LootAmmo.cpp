/*
 * Moves rounds from a pickup into the user's weapon, which it finds through the inventory's table
 * of first-person objects. `AmmoOf` serves both the message and the looting, and `TopUp` does the
 * arithmetic and lowers `count`.
 */
#include "weapons/interaction/LootAmmo.h"

#include "weapons/inventory/InventorySystem.h"
#include "weapons/reloading/WeaponReloadSystem.h"

using namespace engine;
using namespace TarnwickFPSRuntime::WeaponModules;

namespace TarnwickFPSRuntime::SystemModules {

void LootAmmo::Describe(TypeBuilder<LootAmmo>& type) {
    type.Base<LootObject>()
        .Field("weaponItem", &LootAmmo::weaponItem)
        .Field("count", &LootAmmo::count)
        .Field("leaveUnusedPart", &LootAmmo::leaveUnusedPart);
}

void LootAmmo::CalculateMessageCode(Activator other, int& messageCode) {
    const Ref<AmmoSystem> ammo = AmmoOf(other);
    const auto reserve = ammo.As<WeaponReloadSystem>();
    const bool hasRoom = (reserve && reserve->GetClipCount() < reserve->GetMaxClipCount()) ||
                         (ammo && ammo->GetAmmoCount() < ammo->GetMaxAmmoCount());
    messageCode = count > 0 && hasRoom ? CanTake : NothingToOffer;
}

bool LootAmmo::OnLoot(Activator other) {
    const int before = count;
    const Ref<AmmoSystem> ammo = AmmoOf(other);
    if (const auto reserve = ammo.As<WeaponReloadSystem>()) {
        reserve->SetClipCount(TopUp(reserve->GetClipCount(), reserve->GetMaxClipCount()));
    } else if (ammo) {
        ammo->SetAmmoCount(TopUp(ammo->GetAmmoCount(), ammo->GetMaxAmmoCount()));
    }
    // Succeeds if any rounds were given, and also for a pickup that has none left.
    return count != before || count == 0;
}

Ref<AmmoSystem> LootAmmo::AmmoOf(Activator user) const {
    const auto inventory = user->GetComponent<InventorySystem>();
    Ref<Transform> weapon;
    return inventory && inventory->TryGetItemTransform(weaponItem, weapon) ? weapon->GetComponent<AmmoSystem>()
                                                                           : nullptr;
}

int LootAmmo::TopUp(int stock, int capacity) {
    // With `count` 30, stock 100 and capacity 120, 20 rounds are given, 10 stay in `count`, and
    // the answer is 120. The floor of 0 matters when stock exceeds capacity: 130 of 120 would
    // otherwise give -10 and move rounds back into the pickup.
    const int given = std::max(std::min(count, capacity - stock), 0);
    count -= given;
    return stock + given;
}

} // namespace TarnwickFPSRuntime::SystemModules
