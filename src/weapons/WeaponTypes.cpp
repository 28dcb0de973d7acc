#include "weapons/WeaponTypes.h"

#include "characters/CharacterTypes.h"
#include "weapons/inventory/InventoryTypes.h"
#include "weapons/rig/RemoteBodyAnimator.h"
#include "weapons/rig/RemoteBodyWeapon.h"
#include "weapons/shooting/ShootingTypes.h"

namespace TarnwickFPSRuntime::WeaponModules {

void RegisterWeaponTypes() {
    SystemModules::RegisterCharacterTypes();
    RegisterInventoryTypes();
    RegisterShootingTypes();
    engine::RegisterTypes<SystemModules::RemoteBodyAnimator, SystemModules::RemoteBodyWeapon>();
}

} // namespace TarnwickFPSRuntime::WeaponModules
