#include "weapons/interaction/LootWeapon.h"

#include "weapons/inventory/WeaponInventorySystem.h"

using namespace engine;
using namespace TarnwickFPSRuntime::WeaponModules;

namespace TarnwickFPSRuntime::SystemModules {

void LootWeapon::Describe(TypeBuilder<LootWeapon>& type) {
    type.Base<LootObject>().Field("item", &LootWeapon::item);
}

void LootWeapon::CalculateMessageCode(Activator other, int& messageCode) {
    messageCode = NothingToOffer;
    // A weapon that is held already would fill a second slot when swapped in, and could not be added.
    if (const auto inventory = other->GetComponent<WeaponInventorySystem>(); inventory && !inventory->Refuses(item)) {
        messageCode = inventory->HasSpace(item->GetItemType()) ? CanTake : CanSwap;
    }
}

bool LootWeapon::OnLoot(Activator other) {
    const auto inventory = other->GetComponent<WeaponInventorySystem>();
    if (!inventory) {
        return false;
    }
    if (GetMessageCode() == CanTake && inventory->AddItem(item)) {
        inventory->UseItem(item);
        return true;
    }
    return GetMessageCode() == CanSwap && inventory->SwapItem(item);
}

} // namespace TarnwickFPSRuntime::SystemModules
