/*
 * Hands the enemy components and one animation state behaviour to the engine's type registry in a
 * single call.
 */
#include "game/enemies/EnemyTypes.h"

#include "game/enemies/Damage.h"
#include "game/enemies/EnemiesHandler.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyAnimationEvents.h"
#include "game/enemies/EnemyAnimatorController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/PlayerAttackTrigger.h"
#include "game/enemies/RagdollHandler.h"
#include "game/enemies/ZombieDestructor.h"
#include "game/enemies/ZombieSpawner.h"

namespace Gravelhorn::Scripts {

void RegisterEnemyTypes() {
    // ZombieDestructor has no Describe, as it has no fields of its own to describe, yet it is
    // listed like the rest.
    engine::RegisterTypes<Damage, EnemiesHandler, EnemyAI, EnemyAnimationEvents, EnemyAnimatorController,
                          EnemyController, PlayerAttackTrigger, RagdollHandler, RotationExitBehaviour, ZombieDestructor,
                          ZombieSpawner>();
}

} // namespace Gravelhorn::Scripts
