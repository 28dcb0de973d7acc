#include "characters/CharacterTypes.h"

#include "game_events/GameEventTypes.h"

namespace TarnwickFPSRuntime::SystemModules {

void RegisterCharacterTypes() {
    Gravelhorn::Scripts::RegisterGameEventTypes();
}

} // namespace TarnwickFPSRuntime::SystemModules
