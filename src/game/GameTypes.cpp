#include "game/GameTypes.h"

#include "ai/AITypes.h"
#include "interface/InterfaceTypes.h"

namespace Gravelhorn::Scripts {

void RegisterGameTypes() {
    TarnwickFPSRuntime::UIModules::RegisterInterfaceTypes();
    TarnwickFPSRuntime::AIModules::RegisterAITypes();
}

} // namespace Gravelhorn::Scripts
