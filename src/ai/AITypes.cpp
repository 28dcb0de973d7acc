#include "ai/AITypes.h"

#include "ai/tree/TreeTypes.h"
#include "weapons/WeaponTypes.h"

namespace TarnwickFPSRuntime::AIModules {

void RegisterAITypes() {
    WeaponModules::RegisterWeaponTypes();
    BehaviourTree::RegisterTreeTypes();
}

} // namespace TarnwickFPSRuntime::AIModules
