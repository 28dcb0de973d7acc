#include "game_events/GameEventTypes.h"

#include "core/CoreTypes.h"

namespace Gravelhorn::Scripts {

void RegisterGameEventTypes() {
    TarnwickFPSRuntime::CoreModules::RegisterCoreTypes();
}

} // namespace Gravelhorn::Scripts
