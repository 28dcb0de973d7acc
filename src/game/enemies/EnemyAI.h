#pragma once

#include "game/flow/HubListener.h"

namespace Gravelhorn::Scripts {

class EnemyAnimationEvents;
class EnemyController;

/// A zombie's mind. It sleeps until its id is called; then it chases the player whom it sees and strikes when near.
/// A boss never walks: it turns on the spot, and strikes whenever it faces the player. Out of sight, both carry on
/// with what they were doing.
class EnemyAI final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<EnemyAI>& type);

    /// Wakes it if `eId` is its controller's id.
    void ActivateAI(int eId);
    /// The level has loaded, which wakes the ordinary zombies.
    void CustomActivation();

    /// Awake, with the player inside its sector of sight. Heights do not count.
    bool CanSeePlayer() const;
    bool CanAttack() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    engine::Vec3 ToPlayer() const;
    void StartTurning();

    float detectionDistance = 5.0f;
    float detectionAngle = 30.0f; ///< Degrees to either side.
    float attackDistance = 2.0f;
    float rotationSpeed = 2.0f;                   ///< The share of the way that a boss turns, per second.
    engine::Ref<EnemyAnimationEvents> animEvents; ///< By default the one on this object.

    engine::Ref<EnemyController> _enemyController;
    bool _activateAI = false;
    bool canRotate = false;
};

} // namespace Gravelhorn::Scripts
