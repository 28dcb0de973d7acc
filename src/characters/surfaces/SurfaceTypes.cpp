/*
 * Registers the surface components and mapping assets with the engine in one call; helpers such as
 * Decal and the nested Interval and CollisionEvent are not in the list.
 */
#include "characters/surfaces/SurfaceTypes.h"

#include "characters/surfaces/DecalMapping.h"
#include "characters/surfaces/DecalObject.h"
#include "characters/surfaces/FootstepSoundSystem.h"
#include "characters/surfaces/PhysicsCollisionSound.h"
#include "characters/surfaces/TerrainManager.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

void RegisterSurfaceTypes() {
    RegisterTypes<TerrainManager, FootstepSoundMapping, FootstepSoundSystem, DecalMapping, DecalObject,
                  PhysicsCollisionSound>();
}

} // namespace TarnwickFPSRuntime::SystemModules
