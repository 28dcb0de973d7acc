/*
 * Describes a patrol's list of way points to the engine, and removes entries from it by transform
 * or by index.
 */
#include "ai/places/WayPointMap.h"

#include "ai/Lists.h"
#include "engine/types/MenuAttributes.h"

using namespace engine;

namespace TarnwickFPSRuntime::AIModules {

void WayPointMap::Describe(TypeBuilder<WayPointMap>& type) {
    type.With(ComponentMenuAttribute("Tarnwick FPS Engine/AI Modules/FSM/Other/Way Point Map"))
        .Field("wayPoints", &WayPointMap::wayPoints);
}

bool WayPointMap::Remove(Ref<Transform> wayPoint) {
    // Later duplicates stay: removing A from A, B, A leaves B, A.
    return EraseFirst(wayPoints, [&](const Ref<Transform>& point) { return point == wayPoint; });
}

void WayPointMap::Remove(int index) {
    EraseAt(wayPoints, index);
}

} // namespace TarnwickFPSRuntime::AIModules
