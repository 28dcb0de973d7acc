#include "weapons/WeaponTypes.h"

#include "characters/CharacterTypes.h"

namespace TarnwickFPSRuntime::WeaponModules {

void RegisterWeaponTypes() {
    SystemModules::RegisterCharacterTypes();
}

} // namespace TarnwickFPSRuntime::WeaponModules
