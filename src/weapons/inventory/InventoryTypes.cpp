/*
 * Hands the classes behind items, inventories, ammunition, animation, melee and grenades to the
 * engine's type registration in a single call.
 */
#include "weapons/inventory/InventoryTypes.h"

#include "weapons/animation/WeaponAnimatorSystem.h"
#include "weapons/grenades/GrenadeThrowSystem.h"
#include "weapons/grenades/PhysicsGrenade.h"
#include "weapons/grenades/PhysicsProjectile.h"
#include "weapons/items/EquippableObjectIdentifier.h"
#include "weapons/melee/MeleeAttackSystem.h"
#include "weapons/reloading/WeaponSequentialReloadSystem.h"
#include "weapons/reloading/WeaponStandardReloadSystem.h"

using namespace engine;

namespace TarnwickFPSRuntime::WeaponModules {

void RegisterInventoryTypes() {
    RegisterTypes<InventoryItem, EquippableItem, EquippableObjectIdentifier>();
    // `InventorySystem` is not among these: it leaves `AddItem`, `RemoveItem` and `Items` to a
    // subclass, so it is abstract and cannot be created itself.
    RegisterTypes<GroupInventorySystem, WeaponInventorySystem>();
    RegisterTypes<AmmoSystem, WeaponStandardReloadSystem, WeaponSequentialReloadSystem>();
    RegisterTypes<WeaponAnimatorSystem, MeleeAnimatorSystem, GrenadeAnimatorSystem>();
    RegisterTypes<MeleeWeapon, MeleeAttackSystem>();
    RegisterTypes<GrenadeThrowSystem, PhysicsGrenade, PhysicsProjectile>();
}

} // namespace TarnwickFPSRuntime::WeaponModules
