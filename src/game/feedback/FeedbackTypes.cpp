/*
 * Registers the components that show combat feedback, along with the combo and time control behind
 * them, in one call; a new one needs its header and a place in the list.
 */
#include "game/feedback/FeedbackTypes.h"

#include "game/feedback/CombatHud.h"
#include "game/feedback/ComboHandler.h"
#include "game/feedback/FloatingHealth.h"
#include "game/feedback/RewardHolder.h"
#include "game/feedback/TextEffectsHandler.h"
#include "game/feedback/TimeController.h"

namespace Gravelhorn::Scripts {

void RegisterFeedbackTypes() {
    engine::RegisterTypes<BloodEffect, ComboHandler, ComboHolder, FloatingHealth, KillCounter, PlayerHealth,
                          RewardHolder, RewardInfoSpawner, TextEffectsHandler, TimeController>();
}

} // namespace Gravelhorn::Scripts
