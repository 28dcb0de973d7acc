/*
 * Numbers the zombies directly below this object, so that each can be woken by its own id.
 */
#include "game/enemies/EnemiesHandler.h"

#include "game/enemies/EnemyController.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void EnemiesHandler::Describe(TypeBuilder<EnemiesHandler>& type) {
    type.Method("AssignEnemyIds", &EnemiesHandler::AssignEnemyIds);
}

void EnemiesHandler::AssignEnemyIds() {
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        // Children that are not zombies still use up a number: zombies at places 0 and 2 get ids 1
        // and 3.
        if (const Ref<EnemyController> zombie = GetTransform().Child(i).GetComponent<EnemyController>()) {
            zombie->SetEnemyId(i + 1);
        }
    }
}

} // namespace Gravelhorn::Scripts
