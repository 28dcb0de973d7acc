/*
 * Turns a contact with the player into damage, feedback and, when the blow is lethal, a lost
 * level. The flag performedAction outlives the contact, so a further touch on a dead player stops
 * early until Reset.
 */
#include "game/enemies/PlayerAttackTrigger.h"

#include "characters/health/FPHealth.h"
#include "core/utilities/TNC.h"
#include "engine/services/Haptics.h"
#include "game/enemies/EnemyController.h"
#include "game/flow/GameManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;
using namespace TarnwickFPSRuntime;

void PlayerAttackTrigger::Describe(TypeBuilder<PlayerAttackTrigger>& type) {
    type.Field("damageAmount", &PlayerAttackTrigger::damageAmount).Method("Reset", &PlayerAttackTrigger::Reset);
}

void PlayerAttackTrigger::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().HasTag(CoreModules::TNC::Player)) {
        return;
    }
    SystemModules::FPHealth& player = *other.GetComponent<SystemModules::FPHealth>();
    const float healthBefore = player.GetHealth();
    if ((healthBefore <= 0.0f && performedAction) || GetComponentInParent<EnemyController>()->IsDead) {
        return;
    }
    // Worked out from the health before the blow: with damage 10, a player at 10 comes to 0 and
    // has lost, while one at 11 plays on.
    performedAction = healthBefore - damageAmount <= 0.0f;
    player.TakeDamage(damageAmount, {.sender = GetTransform()});
    PlayerEvents::ShowBloodEffect();
    PlayerEvents::ResetCombo();
    Haptics::PlayLightImpact();
    if (performedAction) {
        Log::Info("HEre");
        GameManager::Hub().GameplayCompleted(false);
    }
}

} // namespace Gravelhorn::Scripts
