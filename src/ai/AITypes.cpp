/*
 * Registers the weapon types first, then those of the behaviour tree and its tasks, and the state
 * machine's types last.
 */
#include "ai/AITypes.h"

#include "ai/controller/StateMachineTypes.h"
#include "ai/tasks/TaskTypes.h"
#include "ai/tree/TreeTypes.h"
#include "weapons/WeaponTypes.h"

namespace TarnwickFPSRuntime::AIModules {

void RegisterAITypes() {
    WeaponModules::RegisterWeaponTypes();
    BehaviourTree::RegisterTreeTypes();
    BehaviourTree::RegisterTaskTypes();
    RegisterStateMachineTypes();
}

} // namespace TarnwickFPSRuntime::AIModules
