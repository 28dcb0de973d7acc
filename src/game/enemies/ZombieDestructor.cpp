#include "game/enemies/ZombieDestructor.h"

#include "game/enemies/EnemyController.h"
#include "game/flow/GameManager.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void ZombieDestructor::OnTriggerEnter(Collider& other) {
    const Ref<EnemyController> zombie = other.GetComponent<EnemyController>();
    if (GameManager::IsFightingWithBoss || !zombie || zombie->IsDead) {
        return;
    }
    // The object lasts until the end of the frame, and could be counted again by then.
    zombie->IsDead = true;
    Destroy(zombie->GetObject());
    GameManager& game = *GameManager::GManager();
    ++game.NumberOfZombiesKilled;
    game.LevelCompleteCheck();
}

} // namespace Gravelhorn::Scripts
