/*
 * Describes to the type system how an item looks in first person and how long taking it out and
 * putting it away last, on top of what `InventoryItem` describes, and gives the asset its menu
 * entry.
 */
#include "weapons/items/EquippableItem.h"

#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

void EquippableItem::Describe(TypeBuilder<EquippableItem>& type) {
    type.Base<InventoryItem>()
        .With(AssetMenuAttribute("Tarnwick FPS Engine/Inventory/Equippable Item", "New Equippable Item"))
        .Field("firstPersonObject", &EquippableItem::firstPersonObject)
        .Field("firstPersonPosition", &EquippableItem::firstPersonPosition)
        .Field("firstPersonRotation", &EquippableItem::firstPersonRotation)
        .Field("selectTime", &EquippableItem::selectTime)
        .Field("hideTime", &EquippableItem::hideTime);
}

} // namespace TarnwickFPSRuntime::WeaponModules
