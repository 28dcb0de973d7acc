/*
 * Tree tasks that attack from the runner's own object. `ShootNode` handles turning, ammunition and
 * rate of fire, and leaves the shot itself to `MakeShoot`, which `RaycastShootNode` supplies as a
 * ray. `MeleeAttackNode` strikes around a named part of the body. What takes time runs in a
 * routine beside the ticks: shooting reports failure during a reload, while a blow in progress
 * reports running. `OnInitialize` has to come first, as it finds the parts and gives the routines
 * their owner.
 */
#include "ai/tasks/CombatNodes.h"

#include "ai/HaltedRoutines.h"
#include "ai/combat/Aiming.h"
#include "ai/combat/Damage.h"
#include "core/attributes/ViewAttributes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "weapons/shooting/WeaponShootingSystem.h"

namespace TarnwickFPSRuntime::AIModules::BehaviourTree {

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace {

constexpr float BlowRadius = 0.1f;

Combat::Cues CuesOf(const Component& fighter) {
    return {fighter.GetComponent<Animator>(), fighter.GetComponent<SoundSource>()};
}

} // namespace

void ShootNode::Describe(TypeBuilder<ShootNode>& type) {
    type.Base<ActionNode>().Requires<SoundSource>().Requires<Animator>();
    type.Field("firePointName", &ShootNode::firePointName)
        .Field("damage", &ShootNode::damage)
        .Field("attackState", &ShootNode::attackState)
        .Field("rpm", &ShootNode::rpm)
        .Field("clipCapacity", &ShootNode::clipCapacity)
        .Field("reloadState", &ShootNode::reloadState)
        .Field("reloadTime", &ShootNode::reloadTime)
        .Field("fireSound", &ShootNode::fireSound)
        .Field("reloadSound", &ShootNode::reloadSound)
        .Field("fireEffectName", &ShootNode::fireEffectName);
    type.Field("targetVariable", &ShootNode::targetVariable).With(NamesVariableOf<Ref<Transform>>());
}

void ShootNode::OnInitialize() {
    cues = CuesOf(*owner);
    reloadingProcessing.SetOwner(owner);
    firePoint = FindPart(firePointName);
    if (const Ref<Transform> holder = FindPart(fireEffectName)) {
        fireEffect = holder->GetComponent<ParticleSystem>();
    }
    // The magazine starts full, so the first shot needs no reload.
    magazine.Fill(clipCapacity);
}

State ShootNode::OnUpdate() {
    // Guards the whole tick: `LookAtTarget`, `GetTargetCollider` and `MakeShoot` use these
    // references without testing them again.
    if (!target || !firePoint) {
        return State::Failure;
    }
    // Turning comes before the checks for ammunition and rate, so the character keeps facing its
    // target while it cannot fire.
    LookAtTarget();
    if (magazine.Rounds() <= 0) {
        ForgetIfHalted(reloadingProcessing);
        reloadingProcessing.Start(this, &ShootNode::Reload);
        // Ticks keep failing, rather than running, until the magazine has rounds again, so the
        // parent node is free to try something else.
        return State::Failure;
    }
    const float fireDelay = WeaponModules::WeaponShootingSystem::RPMToDelay(static_cast<float>(rpm));
    // With a delay of 0.25 seconds and the last shot at 10.0, a tick at 10.2 fails and one at
    // 10.25 fires.
    if (Time::PreciseNow() < lastShootTime + fireDelay) {
        return State::Failure;
    }
    MakeShoot();
    magazine.TakeRound();
    Combat::Cues::Flash(fireEffect);
    cues.Play(attackState, fireSound);
    lastShootTime = Time::PreciseNow();
    return State::Success;
}

void ShootNode::LookAtTarget() {
    Combat::TurnTowards(Body(), target->Position());
}

Ref<Collider> ShootNode::GetTargetCollider() const {
    return target->GetComponent<Collider>();
}

// The cue plays once, at the start; the refill and its timing are left to the magazine.
Routine ShootNode::Reload() {
    cues.Play(reloadState, reloadSound);
    co_yield magazine.Reload(clipCapacity, reloadTime);
}

void RaycastShootNode::Describe(TypeBuilder<RaycastShootNode>& type) {
    type.Base<ShootNode>()
        .With(TreeNodeContentAttribute("Raycast Shoot", "Actions/Combat/Raycast Shoot"))
        .Field("deviation", &RaycastShootNode::deviation)
        .With(SliderAttribute(0.0f, 1.0f));
}

void RaycastShootNode::MakeShoot() {
    const Vec3 muzzle = firePoint->Position();
    // The direction is taken from the muzzle, not from the body's centre, and reduced to unit
    // length before `deviation` scatters it.
    const Vec3 aim = Normalized(Combat::AimPoint(*target, GetTargetCollider()) - muzzle);
    Combat::DealShotDamage(Physics::CastRay({muzzle, Combat::ScatterDirection(aim, deviation)}), damage, Body());
}

void MeleeAttackNode::Describe(TypeBuilder<MeleeAttackNode>& type) {
    type.Base<ActionNode>()
        .With(TreeNodeContentAttribute("Melee Attack", "Actions/Combat/Melee Attack"))
        .Requires<Animator>()
        .Requires<SoundSource>();
    type.Field("attackPointTransformName", &MeleeAttackNode::attackPointTransformName)
        .Field("damage", &MeleeAttackNode::damage)
        .Field("impactTime", &MeleeAttackNode::impactTime)
        .Field("attackState", &MeleeAttackNode::attackState)
        .Field("attackSound", &MeleeAttackNode::attackSound);
}

void MeleeAttackNode::OnInitialize() {
    cues = CuesOf(*owner);
    attackProcessing.SetOwner(owner);
    attackPoint = Body().FindDescendant(attackPointTransformName);
}

State MeleeAttackNode::OnUpdate() {
    ForgetIfHalted(attackProcessing);
    // Reads and clears the flag in one step, so each finished attack yields a single success and
    // the next tick starts another. Testing it before `attackPoint` lets a finished attack count
    // even if that part has gone since.
    if (std::exchange(attacked, false)) {
        return State::Success;
    }
    if (!attackPoint) {
        return State::Failure;
    }
    attackProcessing.Start(this, &MeleeAttackNode::Attack);
    return State::Running;
}

// `impactTime` is waited for twice, before the blow and after it. At 0.4 seconds, the blow lands
// about 0.4 seconds in, and the task can succeed only after about 0.8.
Routine MeleeAttackNode::Attack() {
    cues.Play(attackState, attackSound);
    co_yield WaitSeconds{impactTime};
    LandBlow();
    co_yield WaitSeconds{impactTime};
    attacked = true;
}

void MeleeAttackNode::LandBlow() {
    // Tested again because the routine has waited since `OnUpdate` looked, and the part may have
    // been destroyed meanwhile. The attack then runs to its end without a blow.
    if (attackPoint) {
        for (const Ref<Collider>& victim : Physics::OverlapSphere(attackPoint->Position(), BlowRadius)) {
            Combat::DealDamage(victim, damage, {Body()});
        }
    }
}

} // namespace TarnwickFPSRuntime::AIModules::BehaviourTree
