/*
 * Registers the two player bodies with the engine's type system, in a single call for both.
 */
#include "characters/controllers/ControllerTypes.h"

#include "characters/controllers/PlayerBodies.h"

namespace TarnwickFPSRuntime::SystemModules::ControllerSystems {

void RegisterControllerTypes() {
    engine::RegisterTypes<PlayerCharacterController, PlayerRigidbodyController>();
}

} // namespace TarnwickFPSRuntime::SystemModules::ControllerSystems
