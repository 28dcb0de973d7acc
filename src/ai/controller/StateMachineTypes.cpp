#include "ai/controller/StateMachineTypes.h"

#include "ai/places/CoverMap.h"
#include "ai/places/WayPointMap.h"

using namespace engine;

namespace TarnwickFPSRuntime::AIModules {

void RegisterStateMachineTypes() {
    RegisterTypes<CoverSystem::CoverMap, WayPointMap>();
}

} // namespace TarnwickFPSRuntime::AIModules
