#include "interface/InterfaceTypes.h"

#include "weapons/WeaponTypes.h"

namespace TarnwickFPSRuntime::UIModules {

void RegisterInterfaceTypes() {
    WeaponModules::RegisterWeaponTypes();
}

} // namespace TarnwickFPSRuntime::UIModules
