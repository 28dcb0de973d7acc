#include "ai/AITypes.h"

#include "weapons/WeaponTypes.h"

namespace TarnwickFPSRuntime::AIModules {

void RegisterAITypes() {
    WeaponModules::RegisterWeaponTypes();
}

} // namespace TarnwickFPSRuntime::AIModules
