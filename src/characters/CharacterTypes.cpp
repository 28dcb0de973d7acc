#include "characters/CharacterTypes.h"

#include "characters/cameras/CameraTypes.h"
#include "characters/controllers/ControllerTypes.h"
#include "game_events/GameEventTypes.h"

namespace TarnwickFPSRuntime::SystemModules {

void RegisterCharacterTypes() {
    Gravelhorn::Scripts::RegisterGameEventTypes();
    ControllerSystems::RegisterControllerTypes();
    CameraSystems::RegisterCameraTypes();
}

} // namespace TarnwickFPSRuntime::SystemModules
