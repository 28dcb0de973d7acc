/*
 * Registers the core types and then the three event hubs, so that one call covers both groups.
 */
#include "game_events/GameEventTypes.h"

#include "core/CoreTypes.h"
#include "game_events/EnemyEvents.h"
#include "game_events/GameplayEvents.h"
#include "game_events/PlayerEvents.h"

namespace Gravelhorn::Scripts {

void RegisterGameEventTypes() {
    TarnwickFPSRuntime::CoreModules::RegisterCoreTypes();
    engine::RegisterTypes<EnemyEvents, GameplayEvents, PlayerEvents>();
}

} // namespace Gravelhorn::Scripts
