/*
 * Gathers the registration of the character layer into one call, which runs the registration
 * function of each area in turn.
 */
#include "characters/CharacterTypes.h"

#include "characters/cameras/CameraTypes.h"
#include "characters/controllers/ControllerTypes.h"
#include "characters/health/HealthTypes.h"
#include "characters/interaction/InteractionTypes.h"
#include "characters/legacy/LegacyTypes.h"
#include "characters/pooling/PoolingTypes.h"
#include "characters/rig/RigTypes.h"
#include "characters/surfaces/SurfaceTypes.h"
#include "game_events/GameEventTypes.h"

namespace TarnwickFPSRuntime::SystemModules {

void RegisterCharacterTypes() {
    // The game events are the layer below, which the header promises to include; the calls after
    // it cover the areas of this layer.
    Gravelhorn::Scripts::RegisterGameEventTypes();
    ControllerSystems::RegisterControllerTypes();
    CameraSystems::RegisterCameraTypes();
    ControllerModules::RegisterLegacyTypes();
    RegisterHealthTypes();
    RegisterInteractionTypes();
    RegisterPoolingTypes();
    RegisterSurfaceTypes();
    RegisterRigTypes();
}

} // namespace TarnwickFPSRuntime::SystemModules
