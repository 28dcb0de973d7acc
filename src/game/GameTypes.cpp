/*
 * Registers types by calling one function per group: interface and AI first, then this layer's own
 * flow, enemy, feedback and prop types.
 */
#include "game/GameTypes.h"

#include "ai/AITypes.h"
#include "game/enemies/EnemyTypes.h"
#include "game/feedback/FeedbackTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/props/PropTypes.h"
#include "interface/InterfaceTypes.h"

namespace Gravelhorn::Scripts {

void RegisterGameTypes() {
    TarnwickFPSRuntime::UIModules::RegisterInterfaceTypes();
    TarnwickFPSRuntime::AIModules::RegisterAITypes();
    RegisterFlowTypes();
    RegisterEnemyTypes();
    RegisterFeedbackTypes();
    RegisterPropTypes();
}

} // namespace Gravelhorn::Scripts
