#include "weapons/WeaponTypes.h"

#include "characters/CharacterTypes.h"
#include "weapons/inventory/InventoryTypes.h"
#include "weapons/shooting/ShootingTypes.h"

namespace TarnwickFPSRuntime::WeaponModules {

void RegisterWeaponTypes() {
    SystemModules::RegisterCharacterTypes();
    RegisterInventoryTypes();
    RegisterShootingTypes();
}

} // namespace TarnwickFPSRuntime::WeaponModules
