#include "weapons/items/EquippableItem.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

void EquippableItem::Describe(TypeBuilder<EquippableItem>& type) {
    type.Base<InventoryItem>()
        .Field("firstPersonObject", &EquippableItem::firstPersonObject)
        .Field("firstPersonPosition", &EquippableItem::firstPersonPosition)
        .Field("firstPersonRotation", &EquippableItem::firstPersonRotation)
        .Field("selectTime", &EquippableItem::selectTime)
        .Field("hideTime", &EquippableItem::hideTime);
}

} // namespace TarnwickFPSRuntime::WeaponModules
