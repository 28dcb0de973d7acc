/*
 * Registers six component types, from the character controllers to the ladder climb and the sniper
 * sight, with the engine in a single call that keeps no state.
 */
#include "characters/legacy/LegacyTypes.h"

#include "characters/legacy/FPRigidbodyController.h"
#include "characters/legacy/LadderClimbSystem.h"
#include "characters/legacy/WeaponSniperSightHandler.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerModules {

void RegisterLegacyTypes() {
    engine::RegisterTypes<FPCharacterController, FPRigidbodyController, FPCameraControl, InteractiveLadder,
                          LadderClimbSystem, WeaponSniperSightHandler>();
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerModules
