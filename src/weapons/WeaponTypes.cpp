/*
 * Registers the type descriptions of the weapon layer in one call, from the inventory and shooting
 * groups to the loot, grabbing and remote body classes.
 */
#include "weapons/WeaponTypes.h"

#include "characters/CharacterTypes.h"
#include "weapons/interaction/GrabbingSystem.h"
#include "weapons/interaction/LootAmmo.h"
#include "weapons/interaction/LootWeapon.h"
#include "weapons/inventory/InventoryTypes.h"
#include "weapons/rig/RemoteBodyAnimator.h"
#include "weapons/rig/RemoteBodyWeapon.h"
#include "weapons/shooting/ShootingTypes.h"

namespace TarnwickFPSRuntime::WeaponModules {

void RegisterWeaponTypes() {
    // The lower layer goes first, so the character types are registered before the weapon ones.
    SystemModules::RegisterCharacterTypes();
    RegisterInventoryTypes();
    RegisterShootingTypes();
    engine::RegisterTypes<SystemModules::LootAmmo, SystemModules::LootWeapon, SystemModules::GrabbingSystem>();
    engine::RegisterTypes<SystemModules::RemoteBodyAnimator, SystemModules::RemoteBodyWeapon>();
}

} // namespace TarnwickFPSRuntime::WeaponModules
