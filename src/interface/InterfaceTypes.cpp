#include "interface/InterfaceTypes.h"

#include "interface/rebinding/RebindingTypes.h"
#include "interface/settings/SettingsTypes.h"
#include "weapons/WeaponTypes.h"

namespace TarnwickFPSRuntime::UIModules {

void RegisterInterfaceTypes() {
    WeaponModules::RegisterWeaponTypes();
    SystemModules::Settings::RegisterSettingsTypes();
    SystemModules::Settings::RegisterRebindingTypes();
}

} // namespace TarnwickFPSRuntime::UIModules
