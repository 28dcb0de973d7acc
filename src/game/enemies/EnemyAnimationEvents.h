#pragma once

#include "engine/animation/StateBehaviour.h"

namespace engine {
class Collider;
}

namespace Gravelhorn::Scripts {

class EnemyController;

/// Sits beside a zombie's animator, whose clips call it to deal their blows.
class EnemyAnimationEvents final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EnemyAnimationEvents>& type);

    /// Strikes whoever is in the hitbox, or enters it before it is switched off again.
    void ActivateAttackTrigger();
    void DeactivateAttackTrigger();
    /// Raises `PlayerEvents::Hit`, unless the zombie is blind.
    void Hitted();

private:
    void OnStart() override;
    void OnDisable() override;

    engine::Ref<engine::Collider> attackCollider; ///< The trigger of a `PlayerAttackTrigger`.
    engine::Ref<EnemyController> _enemyController;
};

/// Switches the attack hitbox off as its state begins and ends, so that a swing that is cut short leaves none behind.
class RotationExitBehaviour final : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo&) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo&) override;
};

} // namespace Gravelhorn::Scripts
