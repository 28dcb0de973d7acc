#pragma once

#include "ai/combat/Cues.h"
#include "ai/combat/Magazine.h"
#include "ai/tasks/AgentNode.h"
#include "core/routines/CoroutineObject.h"

// Tasks that fight. A reload or a strike outlasts an abort of its node, but not a deactivation of the agent.

namespace engine {
class Collider;
}

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

/// Turns to the target and fires when it can. Succeeds in a tick in which it fires and fails in every other, so it is
/// meant to be repeated. It reloads by itself. Subclasses make the shot.
class ShootNode : public AgentNode {
public:
    static void Describe(engine::TypeBuilder<ShootNode>& type);

protected:
    /// Called only with a target and a fire point.
    virtual void MakeShoot() = 0;

    void LookAtTarget();
    engine::Ref<engine::Collider> GetTargetCollider() const;

    float damage = 5.0f;
    engine::Ref<engine::Transform> firePoint;
    engine::Ref<engine::ParticleSystem> fireEffect;
    engine::Ref<engine::Transform> target;

private:
    void OnInitialize() override;
    void OnEntry() override { Fetch(targetVariable, target); }
    State OnUpdate() override;
    engine::Routine Reload();

    std::string firePointName = "FIRE POINT";
    CoreModules::AnimatorState attackState = "Fire";
    int rpm = 800; ///< Rounds per minute. At 0 it never fires.
    int clipCapacity = 30;
    CoreModules::AnimatorState reloadState = "Reload";
    float reloadTime = 3.0f; ///< Seconds.
    engine::Ref<engine::SoundClip> fireSound;
    engine::Ref<engine::SoundClip> reloadSound;
    std::string fireEffectName; ///< A part of the body with a particle system.
    std::string targetVariable;

    Combat::Cues cues;
    Combat::Magazine magazine;
    CoreModules::CoroutineObject<> reloadingProcessing;
    double lastShootTime = 0.0;
};

/// Shoots a ray at the middle of the target, and hurts whatever that meets first.
class RaycastShootNode final : public ShootNode {
public:
    static void Describe(engine::TypeBuilder<RaycastShootNode>& type);

private:
    void MakeShoot() override;

    float deviation = 0.0f; ///< 0..1: the spread, in metres for each metre of flight.
};

/// Strikes once: after `impactTime` it hurts everything at the attack point, the agent itself included, and after as
/// long again it succeeds.
class MeleeAttackNode final : public AgentNode {
public:
    static void Describe(engine::TypeBuilder<MeleeAttackNode>& type);

private:
    void OnInitialize() override;
    State OnUpdate() override;
    engine::Routine Attack();
    void LandBlow();

    std::string attackPointTransformName = "ATTACK POINT";
    float damage = 5.0f;
    float impactTime = 1.0f; ///< Seconds.
    CoreModules::AnimatorState attackState = "Fire";
    engine::Ref<engine::SoundClip> attackSound;

    Combat::Cues cues;
    engine::Ref<engine::Transform> attackPoint;
    CoreModules::CoroutineObject<> attackProcessing;
    bool attacked = false; ///< A strike has ended and has not been reported yet.
};

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
