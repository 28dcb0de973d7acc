/*
 * Turns calls from a zombie's attack clips into blows. A clip either opens and closes the hitbox
 * collider, or calls Hitted, which goes through the controller found at start.
 * RotationExitBehaviour closes the hitbox too, by sending the method's name through the animator,
 * so that string must match the one in Describe.
 */
#include "game/enemies/EnemyAnimationEvents.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/enemies/EnemyController.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void EnemyAnimationEvents::Describe(TypeBuilder<EnemyAnimationEvents>& type) {
    type.Field("attackCollider", &EnemyAnimationEvents::attackCollider)
        .Method("ActivateAttackTrigger", &EnemyAnimationEvents::ActivateAttackTrigger)
        .Method("DeactivateAttackTrigger", &EnemyAnimationEvents::DeactivateAttackTrigger)
        .Method("Hitted", &EnemyAnimationEvents::Hitted);
}

void EnemyAnimationEvents::OnStart() {
    _enemyController = GetComponentInParent<EnemyController>();
}

void EnemyAnimationEvents::OnDisable() {
    // A zombie that dies in mid-swing must not come out of the pool striking.
    DeactivateAttackTrigger();
}

void EnemyAnimationEvents::ActivateAttackTrigger() {
    attackCollider->SetEnabled(true);
}

void EnemyAnimationEvents::DeactivateAttackTrigger() {
    // Disabling comes through here as well, so a figure with no hitbox assigned must pass;
    // switching on requires one.
    if (attackCollider) {
        attackCollider->SetEnabled(false);
    }
}

void EnemyAnimationEvents::Hitted() {
    _enemyController->HitThePlayer();
}

void RotationExitBehaviour::OnStateEnter(Animator& animator, const StateInfo&) {
    animator.Notify("DeactivateAttackTrigger");
}

void RotationExitBehaviour::OnStateExit(Animator& animator, const StateInfo&) {
    animator.Notify("DeactivateAttackTrigger");
}

} // namespace Gravelhorn::Scripts
