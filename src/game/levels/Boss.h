#pragma once

#include "game/flow/HubListener.h"

namespace Gravelhorn::Scripts {

/// Marks its object as the level's boss.
class Boss final : public engine::Component {
public:
    /// The enemy id that wakes it.
    static constexpr int EnemyId = 99;

private:
    void OnStart() override;
};

/// Turns its object to face the boss, wakes the boss, and can then circle it.
class LookTowardsBoss final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<LookTowardsBoss>& type);

    /// Starts the turn. Without a boss it does nothing.
    void EnableLookBoss();
    void DisableLookBoss() { canLookBoss = false; }
    /// Circles the boss once the turn is over.
    void EnableRotation() { canRotate = true; }
    void DisableRotation() { canRotate = false; }
    void ResetRotation() { GetTransform().SetRotation({}); }
    void ActivateBoss() { EnemyEvents::ActivateAI(Boss::EnemyId); }

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    bool canLookBoss = false;
    bool canRotate = false;
    float reachToMaxInTime = 0.5f; ///< Seconds that the turn takes.
    // Stored, but without effect: the circling has a fixed pace.
    float rotationSpeed = 5.0f;
    float targetRotationSpeed = 500.0f;

    float _timePassed = 0.0f;
    engine::Vec3 centerPoint;
    engine::Quat initialRot;
    engine::Quat targetRot;
};

} // namespace Gravelhorn::Scripts
